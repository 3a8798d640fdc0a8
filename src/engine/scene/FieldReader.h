#pragma once

#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Yaml.h"

namespace engine {

/// Sets the fields that a YAML map names, and leaves the others.
class FieldReader final : public FieldVisitor {
 public:
  /// References start from `self`, and those by name are looked for below `scope`. Both may be null.
  FieldReader(Object* self, Object* scope) : self_(self), scope_(scope) {}

  void Read(const Yaml& map, const std::function<void(FieldVisitor&)>& fields);

  /// The object that a path means; an error is reported at `place`.
  Object& Resolve(const std::string& path, const Yaml& place) const;

 private:
  /// The value being read, and those of a map's entries that no field has taken yet.
  struct Level {
    Yaml value;
    Yaml::Entries untaken;
    std::vector<Yaml> items;
  };

  bool EnterField(std::string_view name) override;
  void EnterItem(size_t index) override;
  void Leave() override;
  void BeginStruct() override;
  size_t VisitListSize(size_t size, bool fixed) override;
  void VisitKeys(std::vector<std::string>& keys) override;
  void VisitPlain(Plain::Pointer value) override;
  void VisitEnum(int& value, const EnumMembers& members) override;
  void VisitLink(Link& link) override;
  void VisitResource(Resource& resource) override;

  const Yaml& Value() const { return levels_.back().value; }
  Object& OnlyObjectNamed(std::string_view name, const Yaml& place) const;

  Object* self_;
  Object* scope_;
  std::vector<Level> levels_;
};

/// The resource that `name` names; its absence or its own errors are reported at `name`.
Asset<void> LoadNamedResource(const Yaml& name, Asset<void> (*load)(const std::string& path));

template <class T>
Asset<T> LoadNamedResource(const Yaml& name) {
  const auto load = [](const std::string& path) -> Asset<void> { return Resources::Load<T>(path); };
  return std::static_pointer_cast<const T>(LoadNamedResource(name, load));
}

Vec3 ReadVector(const Yaml& value);

}  // namespace engine
