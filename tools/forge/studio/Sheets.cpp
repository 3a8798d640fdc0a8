/*
 * Turns a request into one labelled sheet for each kind of content. The kinds that need rendering
 * set up a sitting, put a subject into its studio, aim a camera, shoot and remove the subject
 * again; sprites are merely decoded from their files. Movement is gone through twice, first to
 * learn how much room it takes and then to shoot it from one fixed camera. Subjects are drawn one
 * after another in the same studio, so whatever is added must be removed before the next.
 */
#include "forge/studio/Sheets.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/Model.h"
#include "engine/scene/Scenes.h"
#include "forge/studio/ContactSheet.h"
#include "forge/studio/Studio.h"

namespace forge {
namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr glm::ivec2 kModelCell{380, 420};
constexpr glm::ivec2 kMomentCell{230, 260};
constexpr glm::ivec2 kSpriteCell{180, 140};
constexpr glm::ivec2 kViewCell{1280, 720};
constexpr int kSheetWidth = 1900;
constexpr int kMoments = 8;
constexpr float kThreeQuarters = 40;
constexpr float kClipBearing = 60;
// Front, three quarters, side and back.
const std::vector<float> kAllRound = {0, kThreeQuarters, 90, 180};
constexpr Color kDusk{0.16f, 0.17f, 0.2f, 1};

// Turns the wanted names into resource paths without extension, in the order asked for and sorted
// within each name. The extension includes its dot. A path that two names match is listed twice,
// and a name that matches nothing throws.
std::vector<std::string> Subjects(const SheetRequest& request, const std::string& extension) {
  std::vector<std::string> subjects;
  for (const std::string& wanted : request.subjects) {
    std::set<std::string> found;
    const auto links = fs::directory_options::follow_directory_symlink;
    for (const auto& entry : fs::recursive_directory_iterator(request.resources, links)) {
      const std::string path = entry.path().lexically_relative(request.resources).replace_extension();
      if (entry.path().extension() == extension && path.starts_with(wanted)) found.insert(path);
    }
    if (found.empty())
      throw std::runtime_error(fmt::format("no {} resource begins with {}", extension, wanted));
    // An exact name wins over longer ones: "units/tank" gives just that, even if
    // "units/tank_heavy" exists.
    if (found.contains(wanted)) found = {wanted};
    subjects.insert(subjects.end(), found.begin(), found.end());
  }
  return subjects;
}

std::string NameOf(const std::string& path) { return fs::path(path).filename(); }

// Unless the request sets the columns, fits as many whole groups as the sheet's width allows, so
// that no group breaks across rows. Four views of 380 take 1520 of 1900, which gives one group and
// 4 columns; single sprites of 180 give 10. A group wider than the sheet still gets a full row.
int ColumnsOf(const SheetRequest& request, glm::ivec2 cell, int group) {
  return request.columns.value_or(std::max(1, kSheetWidth / (cell.x * group)) * group);
}

/// A studio and the sheet that its pictures go onto, in runs of `group` that belong together.
struct Sitting {
  // The studio shoots at the size of a cell, so its pictures go onto the sheet unreduced. The
  // request is kept by reference and must outlive the sitting.
  Sitting(const SheetRequest& request, glm::ivec2 usualCell, size_t group)
      : request(request),
        studio(request.resources, request.cell.value_or(usualCell), 1),
        sheet(request.cell.value_or(usualCell),
              ColumnsOf(request, request.cell.value_or(usualCell), static_cast<int>(group))) {}

  // With a camera of the request's own, the outline and bearing are not looked at and the outline
  // may be empty. Otherwise an empty one makes Fit throw.
  Studio::Pose Aim(std::span<const Vec3> outline, float bearing) const {
    if (request.from) return {*request.from, request.at, request.fieldOfView};
    return studio.Fit(outline, bearing, request.elevation);
  }
  // For sheets that show a subject from one side: further bearings in the request are ignored.
  float Bearing(float usual) const { return request.bearings.empty() ? usual : request.bearings.front(); }

  void AddCounted(const Picture& picture, const std::string& name) {
    // These are the counts of the latest frame, so the picture must have been shot just before,
    // with no other frame run since.
    const Graphics::Statistics counts = Graphics::LastFrame();
    sheet.Add(picture, fmt::format("{}  {} triangles, {} calls", name, counts.triangles, counts.drawCalls));
  }

  const SheetRequest& request;
  Studio studio;
  ContactSheet sheet;
};

void AddClipRow(Sitting& sitting, const std::string& model, const std::string& library, const Clip& clip) {
  Studio& studio = sitting.studio;
  const Ref<Object> subject = studio.AddModel(model);
  // The columns double as the number of frames, so that one clip fills exactly one row.
  const int frames = sitting.request.columns.value_or(kMoments);
  const auto freeze = [&](int frame) {
    // A loop ends where it began, so its end is left out: 2 s in 8 frames go in steps of 0.25 up
    // to 1.75. Other clips are divided by 7, so that the last frame shows their end. The lower
    // bound of 1 covers a single frame.
    const float seconds = clip.length * frame / std::max(clip.loops ? frames : frames - 1, 1);
    studio.Freeze(*subject, library, clip.name, seconds);
    return seconds;
  };
  // The outline gathers the poses of all frames, so one camera holds the whole movement and the
  // subject does not jump or change size along the row.
  std::vector<Vec3> outline;
  for (int frame = 0; frame < frames; ++frame) {
    freeze(frame);
    for (const Vec3& point : Studio::Outline(*subject)) outline.push_back(point);
  }
  const Studio::Pose pose = sitting.Aim(outline, sitting.Bearing(kClipBearing));
  for (int frame = 0; frame < frames; ++frame) {
    const std::string label = fmt::format("{}  {}  {:.2f} s", NameOf(model), clip.name, freeze(frame));
    sitting.sheet.Add(studio.Shoot(pose, ContactSheet::kBackground), label);
  }
  studio.Remove(subject);
}

/// Plays the template and stops at each moment. They lie closer at first, where most happens.
void FollowEffect(Sitting& sitting, const std::string& path,
                  const std::function<void(Object&, float)>& visit) {
  const Ref<Object> subject = sitting.studio.AddTemplate(path);
  // Starts the particle systems explicitly, whether or not they would start by themselves.
  for (const Ref<ParticleSystem>& system : subject->GetAllBelow<ParticleSystem>()) system->Play();
  const int moments = sitting.request.columns.value_or(kMoments);
  float now = 0;
  for (int moment = 1; moment <= moments; ++moment) {
    // Grows with the square of the moment: for 1 s and 8 moments the first are due at 1/64, 4/64
    // and 9/64 s, and the last at 1 s.
    const float due = sitting.request.seconds * moment * moment / (moments * moments);
    // Runs at least one frame for each moment, so that early ones closer together than a frame
    // still differ. Time can therefore pass `due`, and the visitor is given the time actually
    // reached.
    do {
      sitting.studio.Wait(Application::kFrameSeconds);
    } while ((now += Application::kFrameSeconds) < due);
    visit(*subject, now);
  }
  sitting.studio.Remove(subject);
}

}  // namespace

Picture ModelSheet(const SheetRequest& request) {
  const std::vector<float>& bearings = request.bearings.empty() ? kAllRound : request.bearings;
  // With a fixed camera, further bearings would repeat the same picture.
  const size_t views = request.from ? 1 : bearings.size();
  Sitting sitting(request, kModelCell, views);
  for (const std::string& path : Subjects(request, ".glb")) {
    const Ref<Object> subject = sitting.studio.AddModel(path);
    const std::vector<Vec3> outline = Studio::Outline(*subject);
    // A model without anything to outline gets no picture, even with a fixed camera.
    for (size_t i = 0; i < views && !outline.empty(); ++i) {
      const Studio::Pose pose = sitting.Aim(outline, bearings[i]);
      sitting.AddCounted(sitting.studio.Shoot(pose, ContactSheet::kBackground), NameOf(path));
    }
    sitting.studio.Remove(subject);
  }
  return sitting.sheet.Compose();
}

Picture ClipSheet(const SheetRequest& request) {
  Sitting sitting(request, kMomentCell, kMoments);
  for (const std::string& model : Subjects(request, ".glb")) {
    // The clips may come from another model than the one that is shown; by default it brings its
    // own.
    const std::string& library = request.library.empty() ? model : request.library;
    const Asset<Model> source = Resources::Require<Model>(library);
    if (request.clips.empty()) {
      for (const Clip& clip : source->Clips()) AddClipRow(sitting, model, library, clip);
    }
    for (const std::string& name : request.clips) {
      // Clips are looked up by name in the library, and an unknown name stops the whole sheet
      // instead of leaving a row out.
      const auto clip = std::ranges::find(source->Clips(), name, &Clip::name);
      if (clip == source->Clips().end())
        throw ContentError(fmt::format("{} has no clip \"{}\"", library, name));
      AddClipRow(sitting, model, library, *clip);
    }
  }
  return sitting.sheet.Compose();
}

// Needs no studio, since the baked PNGs are read straight from the resources. The label gives the
// sprite's own size, which the sheet may have reduced.
Picture SpriteSheet(const SheetRequest& request) {
  const glm::ivec2 cell = request.cell.value_or(kSpriteCell);
  ContactSheet sheet(cell, ColumnsOf(request, cell, 1));
  for (const std::string& path : Subjects(request, ".png")) {
    const Picture sprite = Picture::Decode(ReadFile(request.resources / (path + ".png")));
    sheet.Add(sprite, fmt::format("{}  {}x{}", NameOf(path), sprite.width, sprite.height));
  }
  return sheet.Compose();
}

Picture EffectSheet(const SheetRequest& request) {
  Sitting sitting(request, kMomentCell, kMoments);
  for (const std::string& path : Subjects(request, ".yaml")) {
    // A rehearsal finds out how far it reaches.
    std::vector<Vec3> outline;
    // The template is instantiated anew for each of the two runs, so the second starts from the
    // beginning with the camera already settled.
    FollowEffect(sitting, path, [&](Object& subject, float) {
      for (const Vec3& point : Studio::Outline(subject)) outline.push_back(point);
    });
    // Nothing was seen at any moment, so there is nothing to aim at and the template is left out.
    if (outline.empty()) continue;
    const Studio::Pose pose = sitting.Aim(outline, sitting.Bearing(kClipBearing));
    FollowEffect(sitting, path, [&](Object&, float seconds) {
      sitting.sheet.Add(sitting.studio.Shoot(pose, kDusk),
                        fmt::format("{}  {:.2f} s", NameOf(path), seconds));
    });
  }
  return sitting.sheet.Compose();
}

Picture TemplateSheet(const SheetRequest& request) {
  Sitting sitting(request, kViewCell, 1);
  for (const std::string& path : Subjects(request, ".yaml")) {
    const Ref<Object> subject = sitting.studio.AddTemplate(path);
    // The outline is taken after the wait, so that it includes what has appeared or moved by then.
    sitting.studio.Wait(request.seconds);
    const std::vector<Vec3> outline = Studio::Outline(*subject);
    // A template with a camera of its own, or with nothing to outline, is shown as the scene's
    // cameras see it. A camera in the request overrides both cases.
    if (!request.from && (outline.empty() || subject->GetBelow<Camera>())) {
      sitting.AddCounted(sitting.studio.ShootScene(), path);
    } else {
      const Studio::Pose pose = sitting.Aim(outline, sitting.Bearing(kThreeQuarters));
      sitting.AddCounted(sitting.studio.Shoot(pose, ContactSheet::kBackground), path);
    }
    sitting.studio.Remove(subject);
  }
  return sitting.sheet.Compose();
}

Picture SceneSheet(const SheetRequest& request) {
  Sitting sitting(request, kViewCell, 1);
  // Scene names are used exactly as given; beginnings are not expanded here.
  for (const std::string& name : request.subjects) {
    Scenes::Load(name);
    // The extra frame lets the scene run once even when the request asks for 0 seconds.
    sitting.studio.Wait(Application::kFrameSeconds + request.seconds);
    // ShootScene does not look at the errors itself, so they are checked before the picture is
    // taken.
    if (Errors::Count() > 0) throw ContentError(Errors::Last());
    Studio& studio = sitting.studio;
    // The empty outline is fine here, because Aim uses the request's camera and does not fit one.
    sitting.AddCounted(request.from ? studio.Shoot(sitting.Aim({}, 0), kDusk) : studio.ShootScene(), name);
  }
  return sitting.sheet.Compose();
}

}  // namespace forge
