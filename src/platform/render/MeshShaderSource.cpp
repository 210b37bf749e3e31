/*
 * Assembles complete GLSL shaders by putting the shared uniform block and one stage's prelude in
 * front of a shader body. Bodies can therefore use the attributes, varyings and helpers without
 * declaring them. The text is only joined here; nothing is compiled.
 */
#include "platform/render/MeshShaderSource.h"

namespace platform::MeshShaderSource {

namespace {

// Goes first in both stages because #version must precede all other shader code.
constexpr std::string_view Uniforms = R"(#version 330 core
uniform mat4 u_Model;
uniform mat4 u_View;
uniform mat4 u_Projection;
uniform mat3 u_NormalMatrix;
uniform vec3 u_CameraPosition;
uniform vec3 u_LightDirection;
uniform vec3 u_LightColor;
uniform vec3 u_Ambient;
uniform float u_Alpha;
)";

// The fixed locations are the numbers a mesh's vertex array must use, whichever body follows.
constexpr std::string_view VertexPrelude = R"(layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec2 a_UV2;
out vec3 v_Position;
out vec3 v_Normal;
out vec2 v_UV;
out vec2 v_UV2;
)";

// Pictures are uploaded rows top-down, so texture row 0 is the picture's top; uv (0, 0) means the
// picture's bottom-left.
constexpr std::string_view FragmentPrelude = R"(in vec3 v_Position;
in vec3 v_Normal;
in vec2 v_UV;
in vec2 v_UV2;
out vec4 fragColor;

vec4 SampleTexture(sampler2D t, vec2 uv) {
    return texture(t, vec2(uv.x, 1.0 - uv.y));
}

vec3 Lighting(vec3 albedo, vec3 normal, float specular, float shininess) {
    vec3 n = normalize(normal);
    float diffuse = max(dot(n, u_LightDirection), 0.0);
    vec3 toCamera = normalize(u_CameraPosition - v_Position);
    vec3 halfway = normalize(u_LightDirection + toCamera);
    float highlight = diffuse > 0.0 ? pow(max(dot(n, halfway), 0.0), shininess) : 0.0;
    return albedo * (u_Ambient + u_LightColor * diffuse) + u_LightColor * (specular * highlight);
}
)";

// v_Position stays in world space because Lighting() subtracts it from u_CameraPosition.
constexpr std::string_view StandardVertex = R"(void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_Position = world.xyz;
    v_Normal = u_NormalMatrix * a_Normal;
    v_UV = a_UV;
    v_UV2 = a_UV2;
    gl_Position = u_Projection * u_View * world;
}
)";

// _MainTex_ST scales by xy, then shifts by zw: uv 0.5 with scale 2 and offset 0.1 samples at 1.1.
// The output is premultiplied, highlight included, so texture alpha 0.5 under u_Alpha 0.5 weights
// the colour by 0.25.
constexpr std::string_view Lit = R"(uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
void main() {
    vec4 base = SampleTexture(_MainTex, v_UV * _MainTex_ST.xy + _MainTex_ST.zw) * _Color;
    float alpha = base.a * u_Alpha;
    fragColor = vec4(Lighting(base.rgb, v_Normal, 0.25, 32.0) * alpha, alpha);
}
)";

std::string Join(std::string_view prelude, std::string_view body) {
    std::string source;
    source.reserve(Uniforms.size() + prelude.size() + body.size() + 16);
    source.append(Uniforms).append(prelude).append("#line 1\n").append(body);
    return source;
}

}  // namespace

std::string Vertex(std::string_view body) { return Join(VertexPrelude, body); }

std::string Fragment(std::string_view body) { return Join(FragmentPrelude, body); }

// The returned views point at static literals, so they stay valid for the whole run.
std::string_view StandardVertexBody() { return StandardVertex; }

std::string_view LitFragmentBody() { return Lit; }

}  // namespace platform::MeshShaderSource
