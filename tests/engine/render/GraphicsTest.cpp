/*
 * Checks what the renderer puts on the screen, how many draw calls and triangles that takes, and
 * when textures give their memory back. The usual path is to build a few objects from text, call
 * Draw, and ask Shows for the colour at a world point, so a change to the scene needs another Draw
 * before it can be checked. The numbers fit a camera at z = -3.6 with a view of 90 degrees: at z =
 * 0 it sees 12.8 by 7.2 units, 100 pixels to a unit, over a blue background. The last test makes
 * its own applications instead.
 */
#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <malloc.h>

#include <chrono>
#include <thread>

#include <fstream>

#include "engine/core/Errors.h"
#include "engine/core/Ktx.h"
#include "engine/core/Random.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

using GraphicsTest = DrawingTest;
using testing::HasSubstr;

Picture RedOverGreen() {
  Picture picture(16, 16, {0, 1, 0, 1});
  // Row 0 is the top, so the upper 8 of 16 rows turn red; the last step, i = 127, sets x = 15, y =
  // 7.
  for (int i = 0; i < 16 * 8; ++i) picture.Set(i % 16, i / 16, {1, 0, 0, 1});
  return picture;
}

// The flag spans x = 0 to 2 in its file and -2 to 0 once read, because reading mirrors x. That is
// why it is looked for at x = -1 and the background at x = 1.
TEST_F(GraphicsTest, DrawsAModelMirroredUprightAndFromItsFrontOnly) {
  TestModel model;
  model.Embed(RedOverGreen());
  WriteResource("Test/Painted.glb", model.Pack());
  const Ref<Object> flag = Build("model: Test/Painted");
  Draw();
  EXPECT_TRUE(Shows({-1, 0.5}, kRed));
  EXPECT_TRUE(Shows({-1, -0.5}, kGreen));
  EXPECT_TRUE(Shows({1, 0.5}, kBlue));

  // A negative scale also reverses the winding of the triangles. Culling has to take that into
  // account, or the flag would vanish here.
  flag->SetLocalScale({-1, 1, 1});
  Draw();
  EXPECT_TRUE(Shows({1, 0.5}, kRed));

  flag->SetLocalScale(1);
  // Half a turn brings the flag to x = 0 to 2 with its back to the camera, so blue there means
  // that back faces are left out.
  flag->SetLocalEuler({0, 180, 0});
  Draw();
  EXPECT_TRUE(Shows({1, 0.5}, kBlue));
}

TEST_F(GraphicsTest, BonesBendTheirOwnCopyAndCarryItIntoView) {
  // At y = -50 both flags lie far below the view, which ends at y = -3.6, so nothing may be drawn
  // yet.
  const Ref<Object> original = Build("{model: Test/Flag, position: [0, -50, 0]}");
  const Ref<Object> copy = original->Clone();
  EXPECT_EQ(Draw().drawCalls, 0);
  // The joint rises by 51 and takes the upper edge from y = -49 to 2, while the lower edge stays
  // at -51. The one draw call shows two things: the copy's bounds follow its bones, and the
  // original's bones did not move with them.
  copy->Search("Tip")->SetPosition({0, 1, 0});
  EXPECT_EQ(Draw().drawCalls, 1);
  EXPECT_TRUE(Shows({-1.95, -2}, kWhite));
  EXPECT_TRUE(Shows({-1.95, 2.2}, kBlue));
}

TEST_F(GraphicsTest, PiecesOfABodyThatLookAlikeAreDrawnTogether) {
  // A second piece on the same bones, beside the flag.
  TestModel model;
  // Four corners, as many as the other attributes have, since the new mesh goes on using those.
  // Mirrored, they span x = 0 to 4, right beside the flag.
  const int corners = model.Add<float>("VEC3", {-4, -1, 0, 0, -1, 0, 0, 1, 0, -4, 1, 0});
  // Mesh 1 is the one without a name or coarser levels of its own. With the indices of mesh 0 the
  // copy becomes a square of two triangles, and the node pushed below is number 3, which the scene
  // has to list.
  model.json["meshes"].push_back(model.json["meshes"][1]);
  model.json["meshes"][2]["primitives"][0]["attributes"]["POSITION"] = corners;
  model.json["meshes"][2]["primitives"][0]["indices"] = model.json["meshes"][0]["primitives"][0]["indices"];
  model.json["nodes"].push_back({{"name", "Patch"}, {"mesh", 2}, {"skin", 0}});
  model.json["scenes"][0]["nodes"].push_back(3);
  WriteResource("Test/Pieces.glb", model.Pack());
  const Ref<Object> body = Build("model: Test/Pieces");
  const auto patch = body->Get<SkinnedMeshRenderer>("Patch");

  EXPECT_EQ(Draw().drawCalls, 1);
  EXPECT_EQ(Graphics::LastFrame().triangles, 4);
  EXPECT_TRUE(Shows({-1, 0.5}, kWhite));
  EXPECT_TRUE(Shows({3, 0.5}, kWhite));

  // A piece whose material differs can no longer share the call, so one call becomes two.
  patch->materials[0].color = kRed;
  EXPECT_EQ(Draw().drawCalls, 2);
  EXPECT_TRUE(Shows({-1, 0.5}, kWhite));
  EXPECT_TRUE(Shows({3, 0.5}, kRed));

  patch->materials[0].color = kWhite;
  // With the colours alike again, the joined geometry must still leave out a disabled piece: 2
  // triangles remain of 4.
  patch->SetEnabled(false);
  EXPECT_EQ(Draw().triangles, 2);
  EXPECT_TRUE(Shows({-1, 0.5}, kWhite));
  EXPECT_TRUE(Shows({3, 0.5}, kBlue));
}

TEST_F(GraphicsTest, DetailFollowsSizeOnScreenAndQuality) {
  // The flag is 2 high. At z = 4 it is 7.6 from the camera, where the view is 15.2 high: a share
  // of 0.13, above the 0.1 below which the model asks for its coarser level of one triangle.
  const Ref<Object> flag = Build("{model: Test/Flag, position: [0, 0, 4]}");
  EXPECT_EQ(Draw().triangles, 2);
  Screen::SetQuality(0);
  EXPECT_EQ(Draw().triangles, 1);
  Screen::SetQuality(Screen::kBestQuality);
  // Now the view is 2 * 11.6 = 23.2 high at the flag and the share falls to 0.086. Doubling the
  // flag's size raises it to 0.17, and the finer level returns.
  flag->SetPosition({0, 0, 8});
  EXPECT_EQ(Draw().triangles, 1);
  flag->SetLocalScale(2);
  EXPECT_EQ(Draw().triangles, 2);
}

TEST_F(GraphicsTest, LightsSurfacesBySunAndLamps) {
  Build(
      R"(Atmosphere: {sunDirection: [0, 0, -1], sunColor: "#800000", skyLight: "#000000", groundLight: "#000000"})");
  Build("MeshRenderer: {mesh: 'Test/Flag#Cloth', material: {lit: true}}");
  // The lamp stands 3 in front of the cloth. A range of 1000 leaves its green almost whole at
  // 0.95, added to the sun's red of 0.5.
  const Ref<Object> lamp = Build(R"({position: [-1, 0, -3], Light: {color: "#00ff00", range: 1000}})");
  Draw();
  EXPECT_TRUE(Shows({-1, 0}, {0.5f, 0.95f, 0}));
  // The cloth is now beyond the lamp's reach, so only the sun's red is left.
  lamp->Get<Light>()->range = 2;
  Draw();
  EXPECT_TRUE(Shows({-1, 0}, {0.5f, 0, 0}));
}

TEST_F(GraphicsTest, FogHidesTheWorldButNotTheSkyOrTheCloseLayers) {
  WriteResource("Test/Sky.png", Picture(8, 8, kRed).EncodePng());
  // The flag is 3.6 away, half of the fog's 7.2, so its white mixes evenly with green to (0.5, 1,
  // 0.5). The second flag keeps a pure white. The sky shows its picture above the horizon and the
  // fog's colour below it.
  Build(R"(Atmosphere: {fogColor: "#00ff00", fogStart: 0, fogEnd: 7.2, sky: Test/Sky})");
  Build("model: Test/Flag");
  // Behind the first flag, and yet drawn over it.
  Build("{model: Test/Flag, layerBelow: 9, position: [1, 0, 0.5]}");
  Draw();
  EXPECT_TRUE(Shows({-1.5, 0}, {0.5f, 1, 0.5f}));
  EXPECT_TRUE(Shows({-0.5, 0}, kWhite));
  EXPECT_TRUE(Shows({3, 3}, kRed));
  EXPECT_TRUE(Shows({3, -1}, kGreen));
}

TEST_F(GraphicsTest, SpritesBlendByOrderThenDistanceInOneCall) {
  // Half transparent and nearest, this sprite has to be drawn after the green one to give (0.5,
  // 0.5, 0), though it was built first.
  Build(R"({position: [0, 0, -1], SpriteRenderer: {color: "#ff000080"}})");
  Build(R"(SpriteRenderer: {color: "#00ff00", size: [8, 2]})");
  Build(
      R"({position: [3, 0, 0.1], SpriteRenderer: {color: "#ff0000", order: 1, material: {blending: Additive}}})");
  // The additive sprite lies behind the green one, and by distance alone would be covered by it.
  // Its higher order draws it later, and red plus green gives yellow. Neither the order nor the
  // other blending may split the call.
  EXPECT_EQ(Draw().drawCalls, 1);
  EXPECT_TRUE(Shows({0, 0}, {0.5f, 0.5f, 0}));
  EXPECT_TRUE(Shows({3, 0}, {1, 1, 0}));
}

TEST_F(GraphicsTest, APictureSeenThroughLaysEachColourOverWhatIsBehind) {
  // Over the blue background each channel is worked out by itself: red 1 * 0.5 = 0.5, green 0.6 *
  // 0.5 = 0.3, blue 0.2 * 0.5 + 1 * 0.5 = 0.6.
  Build("SpriteRenderer: {size: [4, 4]}")->Get<SpriteRenderer>()->sprite =
      Texture::Make(Picture(2, 2, {1, 0.6f, 0.2f, 0.5f}));
  Draw();
  EXPECT_TRUE(Shows({0, 0}, {0.5f, 0.3f, 0.6f}));
}

TEST_F(GraphicsTest, CamerasStackByDepthAndKeepTheirEffectsToThemselves) {
  // The layers are divided so that the sprite is seen by the upper camera alone. Had the grey
  // effect reached it, it would not be pure red; the blue background of the lower camera does turn
  // to a grey of 0.11.
  camera->layers = LayerMask::Except(10);
  camera->Owner().Add<GreyscaleEffect>()->Amount = 1;
  Build(R"({layer: 10, SpriteRenderer: {color: "#ff0000"}})");
  const Ref<Object> top = Build("{position: [0, 0, -3.6], Camera: {depth: 1, overlay: true, layers: [10]}}");
  Draw();
  EXPECT_TRUE(Shows({0, 0}, kRed));
  EXPECT_TRUE(Shows({3, 0}, {0.11f, 0.11f, 0.11f}));
  // Without the overlay the upper camera clears the screen first, and its own black replaces the
  // grey picture below.
  top->Get<Camera>()->overlay = false;
  Draw();
  EXPECT_TRUE(Shows({3, 0}, Color::Black()));
}

TEST_F(GraphicsTest, AFrameHandedOverIsDrawnInFullAndOnlyOnce) {
  Build("model: Test/Flag");
  const Graphics::Statistics finished = Draw();
  ASSERT_GT(finished.triangles, 0);
  // Several frames in a row show that the counts start afresh with each one; a frame drawn twice
  // would double them.
  for (int frame = 0; frame < 3; ++frame) {
    application.RunFrame();
    application.ShowFrame();
    EXPECT_EQ(Graphics::LastFrame().triangles, finished.triangles);
    EXPECT_EQ(Graphics::LastFrame().drawCalls, finished.drawCalls);
  }
  // A frame still being drawn does not get in the way of a picture.
  EXPECT_EQ(Draw().triangles, finished.triangles);
  EXPECT_TRUE(Shows({-1, 0}, kWhite));
}

TEST_F(GraphicsTest, TheLensPullsTheRimOutwardsAndTheFlashBurnsOut) {
  // The sprite is 0.4 wide, so once the lens has moved it to about (5.95, 3.55), nothing of it is
  // left at (5, 3).
  Build(R"({position: [5, 3, 0], SpriteRenderer: {color: "#ff0000", size: 0.4}})");
  camera->Owner().Add<LensDistortionEffect>()->CubicDistortion = -2;
  Draw();
  EXPECT_TRUE(Shows({5, 3}, kBlue));
  EXPECT_TRUE(Shows({5.95, 3.55}, kRed));

  const Ref<WhiteBalanceEffect> flash = camera->Owner().Add<WhiteBalanceEffect>();
  // A clear white point burns the whole picture out to white. Switching the effect off has to
  // bring the blue back in the very next frame.
  flash->white = Color::Clear();
  Draw();
  EXPECT_TRUE(Shows({0, 0}, kWhite));
  flash->SetEnabled(false);
  Draw();
  EXPECT_TRUE(Shows({0, 0}, kBlue));
}

TEST_F(GraphicsTest, ALowerResolutionKeepsEverythingInItsPlace) {
  Build("model: Test/Flag");
  Screen::SetResolution({640, 360});
  // At 360 lines a unit at z = 0 takes 50 pixels, so (1, 2) lies at 320 + 50 and 180 + 100. The
  // third number is the distance from the camera, 3.6 here and negative for a point behind it.
  EXPECT_LT(glm::distance(camera->WorldToScreen({1, 2, 0}), Vec3(370, 280, 3.6f)), 0.01f);
  EXPECT_LT(camera->WorldToScreen({0, 0, -9}).z, 0);
  Draw();
  ASSERT_EQ(picture.width, 1280);
  // The picture keeps its width of 1280, and the flag's edge at x = -2 still falls between these
  // two points.
  EXPECT_TRUE(Shows({-1.9, 0.9}, kWhite));
  EXPECT_TRUE(Shows({-2.1, 0.9}, kBlue));
}

TEST_F(GraphicsTest, AnOwnShaderGetsItsUniformsAndABrokenOneIsReportedOnce) {
  WriteResource("Shaders/Half.frag", R"(
uniform float edge; uniform vec4 paint; in vec2 vScreen; out vec4 oColor;
void main() { oColor = paint * step(edge, vScreen.x); })");
  WriteResource("Shaders/Broken.frag", "void main() { nonsense; }");
  // With 100 pixels to a unit, the edge at 840 = 640 + 200 lies at x = 2. Left of it step gives 0,
  // the paint turns fully clear, and what lies behind stays visible.
  Build(R"(
Canvas: {}
children:
  - Rectangle: {anchor: Fill}
    Image: {material: {shader: Half, numbers: {edge: 840}, vectors: {paint: [1, 0, 0, 1]}}})");
  // The sprite is still drawn in plain white although its shader does not compile. It is met again
  // in later frames, yet just one error is expected.
  Build("SpriteRenderer: {material: {shader: Broken}}");
  RunFrames();
  Draw();
  Draw();
  EXPECT_TRUE(Shows({2.1, 0}, kRed));
  EXPECT_TRUE(Shows({1.9, 0}, kBlue));
  EXPECT_TRUE(Shows({0, 0}, kWhite));
  EXPECT_THAT(Errors::Last(), HasSubstr("Broken.frag"));
  expectedErrors = 1;
}

TEST_F(GraphicsTest, ALinkedProgramKeepsNoShadersAttached) {
  Object::Create("Card")->Add<SpriteRenderer>()->sprite = Texture::Make(RedOverGreen());
  Build(R"(
position: [0, 0, 2]
MeshRenderer: {mesh: Test/Flag})");
  RunFrames();
  Draw();
  int programs = 0;
  // Shaders and programs share one range of names, and asking a shader for a program's values is
  // an error in OpenGL, so names that are no program are passed over. A shader that stays attached
  // is kept alive by its program even after it has been deleted.
  for (GLuint name = 1; name < 256; ++name) {
    if (!glIsProgram(name)) continue;
    ++programs;
    GLint attached = -1;
    glGetProgramiv(name, GL_ATTACHED_SHADERS, &attached);
    EXPECT_EQ(attached, 0) << "program " << name;
  }
  // The sprite and the mesh need different programs. Without this check the loop would also pass
  // if it had met none.
  EXPECT_GT(programs, 1);
}

TEST_F(GraphicsTest, ATrailReachesBackAsFarAsItsTime) {
  const Ref<Object> tracer = Build(R"(
position: [-5, 0, 0]
Trail: {time: 0.025, endWidth: 1, startColor: "#ff0000", endColor: "#ff0000", material: {blending: Alpha}})");
  // The head moves 2 units in each frame and ends at x = 3. A time of one and a half frames puts
  // the tail at x = 0, halfway between the points at -1 and 1, so the end is cut between two
  // points and not at one of them.
  for (const float x : {-3, -1, 1, 3}) {
    tracer->SetPosition({x, 0, 0});
    RunFrames();
  }
  Draw();
  EXPECT_TRUE(Shows({0.1, 0.4}, kRed));
  EXPECT_TRUE(Shows({-0.1, 0}, kBlue));
  // The tracer stands still here, so the whole trail grows too old and no triangle is left.
  RunFrames(2);
  EXPECT_EQ(Draw().triangles, 0);
}

TEST_F(GraphicsTest, RawPixelsLoadAndDrawAsTheirPngDoes) {
  Picture painted = RedOverGreen();
  // One half transparent pixel shows whether alpha comes through both formats alike.
  painted.Set(3, 2, {1, 1, 1, 0.5f});
  const std::string raw = ktx::Encode(painted);
  WriteResource("Test/Painted.png", painted.EncodePng());
  WriteResource("Test/Raw.ktx", raw);
  const Ref<SpriteRenderer> sprite = Object::Create("Card")->Add<SpriteRenderer>();
  sprite->sprite = Resources::Require<Texture>("Test/Painted");
  const Picture fromPng = application.TakePicture();
  sprite->sprite = Resources::Require<Texture>("Test/Raw");
  EXPECT_EQ(sprite->sprite->Pixels().rgba, painted.rgba);
  EXPECT_EQ(application.TakePicture().rgba, fromPng.rgba);

  // Rows that run upwards, as the container has them unless it says otherwise.
  std::string upwards = raw;
  // The new text is as long as the old, so the sizes in the file stay right. Read upwards, the
  // first stored row is the lowest one, and the corner at (0, 0) comes out green.
  upwards.replace(upwards.find("T=d"), 3, "T=u");
  WriteResource("Test/Upwards.ktx", upwards);
  EXPECT_EQ(Resources::Require<Texture>("Test/Upwards")->Pixels().At(0, 0), kGreen);

  std::string mipmapped = raw;
  // After the 12 bytes of the identifier come words of 4 bytes; number 11, counted from 0, holds
  // the count of mipmap levels.
  mipmapped[12 + 11 * 4] = 2;
  WriteResource("Test/Mipmapped.ktx", mipmapped);
  // One missing byte is enough to be refused. Pixels is part of this check, so the fault may also
  // come to light when the pixels are read.
  WriteResource("Test/Cut.ktx", raw.substr(0, raw.size() - 1));
  EXPECT_THROW(Resources::Require<Texture>("Test/Mipmapped"), ContentError);
  EXPECT_THROW(Resources::Require<Texture>("Test/Cut")->Pixels(), ContentError);
}

TEST_F(GraphicsTest, WhatOnlyTheCacheHoldsStaysWithinItsBudgetTheLeastRecentlyAskedForGoingFirst) {
  for (const char* name : {"Held", "First", "Second", "Third", "Fourth"})
    WriteResource(fmt::format("Test/{}.png", name), Picture(2048, 2048, {1, 0, 0, 1}).EncodePng());
  const Ref<SpriteRenderer> card = Object::Create("Card")->Add<SpriteRenderer>();
  // Returns a weak pointer, so that the test itself keeps no texture alive. The card holds just
  // the one shown last.
  const auto show = [&](const char* name) {
    card->sprite = Resources::Require<Texture>(fmt::format("Test/{}", name));
    Draw();
    return std::weak_ptr<const Texture>(card->sprite);
  };
  const std::weak_ptr<const Texture> held = show("Held");
  // This one is in use by more than the cache. It must neither be dropped nor count against the
  // budget.
  const Asset<Texture> holder = held.lock();
  const std::weak_ptr<const Texture> first = show("First"), second = show("Second"), third = show("Third");
  // Two drawn ones fit, three do not.
  ASSERT_LE(2 * holder->Bytes(), Resources::kUnusedBytesKept);
  ASSERT_GT(3 * holder->Bytes(), Resources::kUnusedBytesKept);
  // First, second and third are now held by the cache alone, which is one too many. Nothing goes
  // yet, as the cache makes room when something is loaded.
  card->sprite = {};
  EXPECT_FALSE(first.expired());
  Resources::Load<Texture>("Test/Fourth");
  EXPECT_TRUE(first.expired());
  EXPECT_FALSE(second.expired() || third.expired() || held.expired());
}

TEST_F(GraphicsTest, ATextureReadFromAFileAndNotDrawnForAWhileLetsItsPixelsGoAndIsDrawnAgainAlike) {
  WriteResource("Test/Painted.png", RedOverGreen().EncodePng());
  const Ref<SpriteRenderer> card = Object::Create("Card")->Add<SpriteRenderer>();
  card->sprite = Resources::Require<Texture>("Test/Painted");
  const std::shared_ptr<Texture> made = Texture::Make(RedOverGreen());
  const Ref<SpriteRenderer> madeCard = Object::Create("Made")->Add<SpriteRenderer>();
  madeCard->sprite = made;
  madeCard->Owner().SetPosition({2, 0, 0});
  const Picture shown = application.TakePicture();
  const size_t pixels = 16 * 16 * 4;
  EXPECT_GT(card->sprite->Bytes(), pixels);

  // The cards are hidden but keep their textures, so the textures live on, and only their pixels
  // can go.
  for (const Ref<SpriteRenderer>& each : {card, madeCard}) each->Owner().SetActive(false);
  RunSeconds(Texture::kKeptUndrawnSeconds + 1);
  Draw();
  EXPECT_EQ(card->sprite->Bytes(), 0);
  // What is made has no file to read again.
  EXPECT_GT(made->Bytes(), pixels);
  for (const Ref<SpriteRenderer>& each : {card, madeCard}) each->Owner().SetActive(true);
  EXPECT_EQ(application.TakePicture().rgba, shown.rgba);
}

TEST_F(GraphicsTest, WhatOnlyTheLastSceneDrewLetsItsPixelsGoOnceTheNextHasDrawnItsFirstFrame) {
  for (const char* name : {"Shared", "Old", "New"})
    WriteResource(fmt::format("Test/{}.png", name), RedOverGreen().EncodePng());
  const auto scene = [](const char* left, const char* right) {
    return fmt::format(R"(objects:
- {{position: [0, 0, -3.6], Camera: {{fieldOfView: 90, nearPlane: 1}}}}
- {{position: [-2, 0, 0], SpriteRenderer: {{sprite: Test/{}}}}}
- {{position: [2, 0, 0], SpriteRenderer: {{sprite: Test/{}}}}})",
                       left, right);
  };
  WriteResource("Scenes/Before.yaml", scene("Shared", "Old"));
  WriteResource("Scenes/After.yaml", scene("Shared", "New"));
  WriteResource("Scenes/Passage.yaml", "freesResources: false\nobjects: []");
  // Gives back a size and no pointer, so asking does not keep a texture in use.
  const auto pixels = [](const char* name) {
    return Resources::Require<Texture>(fmt::format("Test/{}", name))->Bytes();
  };
  Scenes::Load("Before");
  RunFrames();
  Draw();
  ASSERT_GT(pixels("Old"), 0);

  // A passage frees nothing; the next scene lets go once it has been drawn, not at its coming.
  Scenes::Load("Passage");
  RunFrames();
  Draw();
  EXPECT_GT(pixels("Old"), 0);
  Scenes::Load("After");
  RunFrames();
  EXPECT_GT(pixels("Old"), 0);
  Draw();
  EXPECT_EQ(pixels("Old"), 0);
  // Both scenes draw this one, so it keeps its pixels even though the passage between them did not
  // draw it.
  EXPECT_GT(pixels("Shared"), 0);
  EXPECT_GT(pixels("New"), 0);
}

TEST_F(GraphicsTest, AMadeTextureThatDropsItsCopyKeepsItsPixelsOnlyInTheGraphicsLibraryOnceDrawn) {
  const std::shared_ptr<Texture> sheet = Texture::Make(RedOverGreen(), Texture::MadeCopy::DroppedOnceDrawn);
  const Ref<SpriteRenderer> card = Object::Create("Card")->Add<SpriteRenderer>();
  card->sprite = sheet;
  const size_t pixels = 16 * 16 * 4;
  EXPECT_EQ(sheet->Bytes(), pixels);
  EXPECT_EQ(sheet->Pixels().rgba, RedOverGreen().rgba);
  Draw();
  EXPECT_TRUE(Shows({0, 0.25}, kRed));
  // The same 1024 bytes as before: the copy in the graphics library has taken the place of the one
  // in memory. Pixels reads the latter and therefore has nothing left to give.
  EXPECT_EQ(sheet->Bytes(), pixels);
  EXPECT_THROW(sheet->Pixels(), std::logic_error);

  // An update needs no copy in memory, as it brings its own pixels.
  sheet->Update(0, 0, Picture(16, 16, {0, 1, 0, 1}));
  Draw();
  EXPECT_TRUE(Shows({0, 0.25}, kGreen));
  // Shifted by one, the 16 columns would end at 17 in a texture 16 wide.
  EXPECT_THROW(sheet->Update(1, 0, Picture(16, 16)), std::out_of_range);
}

TEST_F(GraphicsTest, ManyNewPicturesAreDecodedAFewAheadAtATimeAndAllDrawn) {
  constexpr int kPictures = 12;
  const size_t pixels = 1024 * 1024 * 4;
  // Guards the test's own numbers: if all twelve pictures fitted into the budget, the limit below
  // would prove nothing.
  ASSERT_GT(kPictures * pixels, 2 * Texture::kDecodedAheadBytes);
  const auto colour = [](int i) { return Color{i / (kPictures - 1.f), 1 - i / (kPictures - 1.f), 0.5f, 1}; };
  std::vector<Ref<SpriteRenderer>> cards;
  for (int i = 0; i < kPictures; ++i) {
    WriteResource(fmt::format("Test/Card{}.png", i), Picture(1024, 1024, colour(i)).EncodePng());
    cards.push_back(Object::Create("Card")->Add<SpriteRenderer>());
    cards.back()->sprite = Resources::Require<Texture>(fmt::format("Test/Card{}", i));
    cards.back()->Owner().SetPosition({i - 5.5f, 0, 0});
  }
  // Large blocks are mapped on their own and are missing from uordblks; hblkhd adds them.
  const auto held = [] {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
  };
  const double before = held();
  for (const Ref<SpriteRenderer>& card : cards) card->sprite->Prepare();
  // Long enough for every decoder that was started to finish.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  // One picture more than the budget is allowed, as the one that reaches the limit may go past it.
  EXPECT_LE(held() - before, static_cast<double>(Texture::kDecodedAheadBytes + pixels));

  // The pictures that Prepare put off have to be decoded now. Each has its own colour, so a mix-up
  // would show as well.
  Draw();
  for (int i = 0; i < kPictures; ++i) EXPECT_TRUE(Shows({i - 5.5f, 0}, colour(i))) << i;
}

// Reads the number after the word "Threads:" in what Linux tells of this process, and returns 0 if
// it is not found.
int LiveThreads() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (int count = 0; word == "Threads:" && status >> count) return count;
  }
  return 0;
}

TEST_F(GraphicsTest, ManyPicturesAreDecodedByAFewThreadsAndOneDroppedMeanwhileIsSafe) {
  constexpr int kPictures = 16;
  // Noise hardly compresses, which keeps the decoders busy for longer.
  Picture noise(512, 512);
  for (uint8_t& byte : noise.rgba) byte = static_cast<uint8_t>(Random::Range(0.f, 255.f));
  const std::string bytes = noise.EncodePng();
  std::vector<Asset<Texture>> textures;
  for (int i = 0; i < kPictures; ++i) textures.push_back(Texture::FromEncoded(bytes));
  const int before = LiveThreads();
  for (const Asset<Texture>& texture : textures) texture->Prepare();
  EXPECT_LT(LiveThreads() - before, kPictures / 2);
  // Drops the last 8 textures, whose decoding may still be waiting or under way.
  textures.resize(kPictures / 2);
  const Ref<SpriteRenderer> card = Object::Create("Card")->Add<SpriteRenderer>();
  card->sprite = textures.back();
  Draw();
  // The encoded bytes alone would give exactly bytes.size(), so more than that means that the
  // pixels have been decoded.
  EXPECT_GT(textures.back()->Bytes(), bytes.size());
}

// The texture is made before there is an application and passes through two of them. The second
// has to show the green that the first one left in it, uploaded anew from the copy in memory.
TEST(TextureTest, OutlivesItsContextAndIsDrawnAgainInTheNext) {
  const std::shared_ptr<Texture> texture = Texture::Make(Picture(2, 2, {1, 0, 0, 1}));
  for (const Color color : {Color{0, 1, 0, 1}, Color{1, 1, 0, 1}}) {
    const TemporaryFolder data;
    Application application(
        {.resources = ShippedResources(), .dataDirectory = data.Path(), .size = {32, 32}});
    Object::Create("Eye")->Add<Camera>();
    const Ref<SpriteRenderer> sprite = Object::Create("Card")->Add<SpriteRenderer>();
    sprite->Owner().SetPosition({0, 0, 3});
    sprite->sprite = texture;
    EXPECT_EQ(application.TakePicture().At(16, 16), texture->Pixels().At(0, 0));
    texture->Update(0, 0, Picture(2, 2, color));
    EXPECT_EQ(application.TakePicture().At(16, 16), color);
  }
  // No application is left by now, but the bounds are still checked: 1 + 2 columns do not fit into
  // 2.
  EXPECT_THROW(texture->Update(1, 0, Picture(2, 2)), std::out_of_range);
}

}  // namespace
}  // namespace engine
