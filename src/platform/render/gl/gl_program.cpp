/*
 * Builds a GL program from one vertex and one fragment body shared by desktop GL and GLES. Build
 * compiles each stage through Compile, which puts Prefix's text ahead of the body, then links the
 * two. Any failure ends in one log line, false and no GL object left behind by that call.
 */
#include "platform/render/gl/gl_program.hpp"

#include <vector>

#include "platform/log/log.hpp"

namespace platform::gl {
namespace {

std::string Prefix() {
  // A GLES context needs its own version line and float precision; the bodies are shared.
  const bool es = epoxy_is_desktop_gl() == 0;
  return es ? "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n" : "#version 330 core\n";
}

// Returns 0 on failure, after copying the driver's log into error; the caller owns a nonzero
// shader.
GLuint Compile(GLenum kind, const char* source, std::string& error) {
  const std::string text = Prefix() + source;
  const char* pointer = text.c_str();
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &pointer, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed char, so an empty log still reads as a terminated string.
  std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  error = log.data();
  glDeleteShader(shader);
  return 0;
}

std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

Program::~Program() {
  if (m_id != 0) glDeleteProgram(m_id);
}

bool Program::Build(const char* name, const char* vertexSource, const char* fragmentSource) {
  std::string error;
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
  // Skipped after a vertex failure, so error keeps that first message.
  const GLuint fragment = vertex != 0 ? Compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
  if (vertex == 0 || fragment == 0) {
    if (vertex != 0) glDeleteShader(vertex);
    Log::Error(std::string("shader '") + name + "' does not compile: " + OneLine(error));
    return false;
  }
  m_id = glCreateProgram();
  glAttachShader(m_id, vertex);
  glAttachShader(m_id, fragment);
  glLinkProgram(m_id);
  // Attached shaders are only marked here; GL frees them along with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(m_id, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return true;
  char log[1024] = {};
  glGetProgramInfoLog(m_id, sizeof(log), nullptr, log);
  Log::Error(std::string("shader '") + name + "' does not link: " + OneLine(log));
  glDeleteProgram(m_id);
  // Keeps the destructor from deleting the same name twice.
  m_id = 0;
  return false;
}

}  // namespace platform::gl
