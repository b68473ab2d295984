#pragma once
// The OpenGL 3.3 core / GLES 3 backend. Needs a current GL context.

#include <memory>

#include "platform/render/render_backend.hpp"

namespace platform::gl {

/// A backend drawing with the current GL context; null (with one error line) when its
/// shaders do not build or the context is too old.
std::unique_ptr<RenderBackend> CreateBackend();

}  // namespace platform::gl
