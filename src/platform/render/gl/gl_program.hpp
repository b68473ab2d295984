#pragma once
// A linked GL shader program. Sources are written once for GL 3.3 core and GLES 3; the
// version line is prepended here.

#include <epoxy/gl.h>

#include <string>

namespace platform::gl {

class Program {
 public:
  Program() = default;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  /// Compiles and links; false with one error line naming `name` and the compiler's message.
  bool Build(const char* name, const char* vertexSource, const char* fragmentSource);
  /// Makes the program current.
  void Use() const { glUseProgram(m_id); }
  /// Location of a uniform (-1 when the compiler dropped it).
  [[nodiscard]] GLint Uniform(const char* name) const { return glGetUniformLocation(m_id, name); }

 private:
  GLuint m_id = 0;
};

}  // namespace platform::gl
