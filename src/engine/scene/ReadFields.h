#pragma once

#include <functional>
#include <string>

namespace engine {

class FieldVisitor;

/// Fills in what `fields` declares from a .yaml resource, written as in a template. False when there is no
/// such resource; a ContentError when it is malformed.
bool ReadFields(const std::string& path, const std::function<void(FieldVisitor&)>& fields);

}  // namespace engine
