/*
 * Checks how a binary glTF file becomes objects, clips, meshes and textures, and how wrong files
 * are refused. The tests change the JSON or the buffer of a TestModel, pack it and pass the bytes
 * to Read, which writes them as a resource and loads that. A fault has to surface as a
 * ContentError.
 */
#include <gmock/gmock.h>

#include "engine/render/Model.h"
#include "engine/render/TestModel.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Json = TestModel::Json;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ModelTest : public EngineTest {
 protected:
  // Writes to the same path in each call, so a later model replaces an earlier one within a test.
  Asset<Model> Read(std::string_view bytes) {
    WriteResource("Test/Model.glb", bytes);
    return Model::Read("Test/Model");
  }

  TestModel model;
};

TEST_F(ModelTest, MirrorsNodesClipsAndTriangles) {
  // The rotation is a quarter turn about y. The tip's matrix is stored by columns: a scale of 2,
  // then a shift of 1 along z.
  model.json["nodes"][1].update(R"({"translation": [1, 2, 3], "rotation": [0, 0.70711, 0, 0.70711]})"_json);
  model.json["nodes"][2]["matrix"] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 1, 1};
  const Asset<Model> read = Read(model.Pack());
  const Ref<Object> root = Object::Create("Root");
  read->Build(*root);
  // In the file's space (0, 0, 1) becomes (0, 0, 3) through the tip's matrix, (3, 0, 0) through
  // the turn and (4, 2, 3) through the shift. Mirroring x then gives -4.
  EXPECT_LT(glm::distance(root->Find("Base/Tip")->ToWorld({0, 0, 1}), Vec3(-4, 2, 3)), 1e-3f);

  const Clip& clip = read->Clips().at(0);
  EXPECT_EQ(std::tie(clip.name, clip.length, clip.loops, clip.tracks.at(0).node),
            std::tuple("Wave", 1.5f, true, "Tip"));
  // The keys of a moving node are mirrored like the node itself: the file has (1, 2, 3).
  EXPECT_EQ(Vec3(clip.tracks[0].values.at(1)), Vec3(-1, 2, 3));

  const Asset<Mesh> mesh = Resources::Require<Mesh>("Test/Model#Cloth");
  const auto corner = [&](int i) { return mesh->Positions().at(mesh->Indices().at(i)); };
  // Mirroring alone would turn the triangle's normal round. It still points at the viewer only if
  // the order of the corners is reversed too.
  EXPECT_EQ(Normalized(glm::cross(corner(1) - corner(0), corner(2) - corner(0))), -kForward);
  EXPECT_FALSE(Resources::Load<Mesh>("Test/Model#Pole"));
}

TEST_F(ModelTest, SharesAPictureBesideItAndReachesNoFurtherThanTheResources) {
  WriteResource("Test/Skins/Red.png", Picture(4, 2).EncodePng());
  WriteResource("Test/Skins/Red.json", R"({"border": [1, 2, 3, 4]})");
  // The path counts from the model's own folder, here Test. The texture has to be the very one
  // that the resources hold and not a second copy, and it brings the border from the file beside
  // it.
  model.UseImage({{"uri", "Skins/Red.png"}});
  const Asset<Texture> texture = Read(model.Pack())->FindMesh("")->Materials().at(0).texture;
  EXPECT_EQ(texture, Resources::Load<Texture>("Test/Skins/Red"));
  EXPECT_EQ(texture->Size(), Vec2(4, 2));
  EXPECT_EQ(texture->Border(), Vec4(1, 2, 3, 4));

  // One path climbs out upwards, the other names no picture; both end as faults of the content.
  for (const char* uri : {"../../resources/Test/Skins/Red.png", "Missing.png"}) {
    model.UseImage({{"uri", uri}});
    EXPECT_THROW(Read(model.Pack()), ContentError) << uri;
  }
}

TEST_F(ModelTest, KeepsNoCopyThatOnlyACollisionOrAPictureDecodedAgainWouldRead) {
  Picture picture(4, 2, {0, 1, 0, 1});
  picture.Set(1, 0, {1, 0, 0, 0.5f});
  model.Embed(picture);
  const Asset<Mesh> mesh = Read(model.Pack())->FindMesh("Cloth");
  const Asset<Texture> texture = mesh->Materials().at(0).texture;
  // The picture's bytes stay in the model's file, and each decoding reads them there; without a file they
  // are kept.
  EXPECT_EQ(texture->Bytes(), 0U);
  EXPECT_EQ(texture->Pixels().rgba, picture.rgba);
  const std::string png = picture.EncodePng();
  EXPECT_EQ(Texture::FromEncoded(png)->Bytes(), png.size());

  // Must be measured before Positions is called, as that call builds the copy for collisions: 4
  // corners and 6 indices on top of what is drawn.
  const size_t drawn = mesh->GeometryBytes();
  EXPECT_EQ(mesh->Positions().size(), 4U);
  EXPECT_EQ(mesh->GeometryBytes(), drawn + 4 * sizeof(Vec3) + 6 * sizeof(uint32_t));
}

TEST_F(ModelTest, NamesTheFileAndTheFault) {
  // Each row sets one place in the JSON to a wrong value. For example, 5 corners of 12 bytes need
  // 60, but the view holds 48; index 4 is one past the last of 4 vertices; node 1 as a child of
  // node 2 closes a circle; and a single joint leaves the weights on joint 1 without a target.
  const std::tuple<const char*, Json, const char*> faults[] = {
      {"/accessors/0/count", 5, "beyond its buffer view"},
      {"/accessors/1/count", 3, "differ in length"},
      {"/bufferViews/0/byteOffset", 1 << 20, "beyond its buffer"},
      {"/meshes/0/primitives/0/indices", model.Add<uint16_t>("SCALAR", {0, 1, 4}), "names no vertex"},
      {"/meshes/0/extras/lods/0/mesh", 9, "no mesh 9"},
      {"/nodes/2/children", Json::array({1}), "tree"},
      {"/skins/0/joints", Json::array({1}), "joint"},
  };
  for (const auto& [place, value, complaint] : faults) {
    // A fresh copy for each row, so that just one fault is in the file at a time. It includes the
    // extra accessor that the table added to the model.
    TestModel broken = model;
    broken.json[Json::json_pointer(place)] = value;
    EXPECT_THAT([&] { Read(broken.Pack()); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("Test/Model.glb"), HasSubstr(complaint))));
  }
}

TEST_F(ModelTest, ScalesNormalizedNumbersAndRefusesWhatIsNoNumber) {
  // The reference stays good while Add appends elsewhere, because the JSON object is a map whose
  // entries do not move.
  Json& attributes = model.json["meshes"][0]["primitives"][0]["attributes"];
  attributes["COLOR_0"] =
      model.Add<uint16_t>("VEC4", {65535, 0, 32768, 65535, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  // Normalized, 65535 stands for 1, and 32768 comes to just over 0.5.
  model.json["accessors"][attributes["COLOR_0"].get<int>()]["normalized"] = true;
  const Asset<Model> read = Read(model.Pack());
  const Vec4 color = read->FindMesh("Cloth")->LevelFor(1).parts.at(0).vertices.at(0).color;
  EXPECT_LT(glm::distance(color, Vec4(1, 0, 0.5f, 1)), 1e-4f);

  attributes["POSITION"] = model.Add<float>("VEC3", {0, 0, 0, NAN, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_THAT([&] { Read(model.Pack()); }, ThrowsMessage<ContentError>(HasSubstr("not a number")));
}

TEST_F(ModelTest, SurvivesAnyWrongNumberAndAnyCut) {
  model.Embed(Picture(2, 2));
  // Flattening gives one entry per value with the path to it. The picture is embedded first so
  // that its numbers are tried too.
  const Json values = model.json.flatten();
  for (const auto& [place, value] : values.items()) {
    if (!value.is_number()) continue;
    for (const int64_t wrong : {int64_t{-1}, int64_t{0}, int64_t{3}, int64_t{99999999}, INT64_MAX}) {
      TestModel broken = model;
      broken.json[Json::json_pointer(place)] = wrong;
      try {
        // Building is part of the trial: a number that Read accepts must not fail later. Any
        // exception other than ContentError ends the test.
        Read(broken.Pack())->Build(*Object::Create("Root"));
      } catch (const ContentError&) {
        // Some of these numbers are harmless; the others must end here.
      }
    }
  }
  const std::string whole = model.Pack();
  // A file that stops early has to be refused wherever it is cut, from no bytes at all onwards;
  // steps of 13 keep the cuts from falling on multiples of 4 alone.
  for (size_t size = 0; size < whole.size(); size += 13)
    EXPECT_THROW(Read(whole.substr(0, size)), ContentError);
}

}  // namespace
}  // namespace engine
