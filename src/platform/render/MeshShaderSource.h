#pragma once
// The GLSL the 3D pass wraps around every shader body: the prelude of each stage (version, built-in
// uniforms, attributes, varyings, helpers), the standard vertex body and the built-in "Lit" shader.
// MeshPass.h states the conventions these follow.
#include <string>
#include <string_view>

namespace platform::MeshShaderSource {

// A full vertex or fragment shader: the stage's prelude, then `body`, whose lines the driver's
// messages count from 1.
std::string Vertex(std::string_view body);
std::string Fragment(std::string_view body);

// Positions through u_Model, u_View and u_Projection; fills v_Position, v_Normal and v_UV.
std::string_view StandardVertexBody();
// `_MainTex` times `_Color`, lit by Lighting(), alpha from the texture.
std::string_view LitFragmentBody();

}  // namespace platform::MeshShaderSource
