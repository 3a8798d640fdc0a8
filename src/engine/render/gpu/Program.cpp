/*
 * Builds a linked program from shader files and sets its uniforms by name. The constructor picks a
 * file for each stage, and Attach puts the preamble with the feature macros before the expanded
 * text, compiles it and attaches it. After the link, ListUniforms records the locations that the
 * Set methods look up. A failure leaves the constructor as a ContentError, and the GpuObject
 * member then deletes the half-built program.
 */
#include "engine/render/gpu/Program.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <sstream>

#include "engine/core/Errors.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

// The place of a name is the bit of its Program::Feature, so both lists must keep the same order.
constexpr const char* kFeatureMacros[] = {"TEXTURED", "SKINNED", "LIT",    "PIXEL_LIT", "GLOWING",
                                          "CUTOUT",   "BLENDED", "FOGGED", "EFFECTS"};
constexpr int kDeepestInclude = 8;
constexpr int kTextLength = 512;

std::optional<std::string> ReadShader(const std::string& file) {
  // Without a dot, rfind gives npos and the minimum is the whole length, which leaves the
  // extension empty. `Sprite.vert` is read as `Shaders/Sprite` and `.vert`.
  const size_t dot = std::min(file.rfind('.'), file.size());
  return Resources::ReadText("Shaders/" + file.substr(0, dot), file.substr(dot));
}

/// The file's text, with each `#include "File.glsl"` replaced by that file's.
std::string Expand(const std::string& file, int depth = 0) {
  const std::optional<std::string> text = ReadShader(file);
  if (!text) throw ContentError("there is no shader Shaders/" + file);
  // The compiler would take it, and only the link would fail, without naming it.
  if (text->find_first_not_of(" \t\r\n") == std::string::npos)
    throw ContentError("Shaders/" + file + ": the file is empty");
  // The file first asked for has depth 0, so eight levels of includes pass and a ninth is taken
  // for a cycle.
  if (depth > kDeepestInclude) throw ContentError("Shaders/" + file + " includes itself");

  constexpr std::string_view kInclude = "#include \"";
  // Restarts the count, so that the compiler's messages give lines of this file and not of the
  // preamble or the including file.
  std::string source = "#line 1\n";
  std::istringstream lines(*text);
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    if (line.starts_with(kInclude)) {
      const std::string included = line.substr(kInclude.size(), line.rfind('"') - kInclude.size());
      line = fmt::format("{}#line {}", Expand(included, depth + 1), number + 1);
    }
    source += line + '\n';
  }
  return source;
}

std::string Preamble(int features) {
  // The version has to be the first thing in a shader, so this text goes before the file's.
  std::string text = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
  // With the default precision, software renderers convert every texel to half floats and back.
  text += "precision highp sampler2D;\n";
  for (size_t bit = 0; bit < std::size(kFeatureMacros); ++bit) {
    // Features of 5, which is kTextured | kLit, have bits 0 and 2 set and define TEXTURED and LIT.
    if (features >> bit & 1) text += fmt::format("#define {}\n", kFeatureMacros[bit]);
  }
  return text;
}

std::string FirstLine(std::string_view log) { return std::string(log.substr(0, log.find('\n'))); }

}  // namespace

Program::Program(const std::string& name, const std::string& usual, int features) {
  const bool ownVertex = ReadShader(name + ".vert").has_value();
  const bool ownFragment = ReadShader(name + ".frag").has_value();
  if (!ownVertex && !ownFragment) throw ContentError("there is no shader Shaders/" + name);
  Attach(GL_VERTEX_SHADER, (ownVertex ? name : usual) + ".vert", features);
  Attach(GL_FRAGMENT_SHADER, (ownFragment ? name : usual) + ".frag", features);

  glLinkProgram(object_.Name());
  // Comes before the status is read, so that the shaders are let go after a failed link too.
  DetachShaders();
  GLint linked = 0;
  glGetProgramiv(object_.Name(), GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[kTextLength] = "";
    glGetProgramInfoLog(object_.Name(), kTextLength, nullptr, log);
    throw ContentError(fmt::format("Shaders/{}: {}", name, FirstLine(log)));
  }
  ListUniforms();
}

void Program::Attach(unsigned stage, const std::string& file, int features) {
  const std::string source = Preamble(features) + Expand(file);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(object_.Name(), shader);
  // It lives on while it is attached, and goes once the program is linked.
  glDeleteShader(shader);

  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  char log[kTextLength] = "";
  glGetShaderInfoLog(shader, kTextLength, nullptr, log);
  throw ContentError(fmt::format("Shaders/{}: {}", file, FirstLine(log)));
}

void Program::DetachShaders() {
  // A linked program needs its shaders no more, but each keeps its source and its compiled form for as long
  // as it is attached.
  GLuint shaders[2] = {};
  GLsizei count = 0;
  glGetAttachedShaders(object_.Name(), static_cast<GLsizei>(std::size(shaders)), &count, shaders);
  for (GLsizei i = 0; i < count; ++i) glDetachShader(object_.Name(), shaders[i]);
}

void Program::ListUniforms() {
  GLint count = 0;
  glGetProgramiv(object_.Name(), GL_ACTIVE_UNIFORMS, &count);
  for (int i = 0; i < count; ++i) {
    char text[kTextLength] = "";
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(object_.Name(), i, kTextLength, nullptr, &size, &type, text);
    const std::string name = text;
    // An array is reported as `name[0]`. The part before the bracket is the key, so that Set finds
    // it by its plain name.
    uniforms_[name.substr(0, name.find('['))] = glGetUniformLocation(object_.Name(), text);
  }
}

int Program::Locate(std::string_view uniform) const {
  const auto found = uniforms_.find(uniform);
  // The glUniform calls ignore location -1 without an error, which lets callers set a uniform that
  // this variant lacks or the compiler removed.
  return found == uniforms_.end() ? -1 : found->second;
}

void Program::Use() const { glUseProgram(object_.Name()); }

void Program::Set(std::string_view uniform, int value) const { glUniform1i(Locate(uniform), value); }

void Program::Set(std::string_view uniform, float value) const { glUniform1f(Locate(uniform), value); }

void Program::Set(std::string_view uniform, Vec2 value) const { glUniform2fv(Locate(uniform), 1, &value.x); }

void Program::Set(std::string_view uniform, Vec3 value) const { glUniform3fv(Locate(uniform), 1, &value.x); }

void Program::Set(std::string_view uniform, Color color) const {
  glUniform4f(Locate(uniform), color.r, color.g, color.b, color.a);
}

void Program::Set(std::string_view uniform, const Mat4& value) const {
  glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view uniform, std::span<const Vec4> values) const {
  if (!values.empty()) glUniform4fv(Locate(uniform), static_cast<int>(values.size()), &values[0].x);
}

}  // namespace engine
