#include "overview/ModelShaders.h"

namespace {

// The overlay and mask follow the outline's own coordinates (v_UV2), so a pattern sits in the same
// place on both texture layouts; the skin picture follows the layout (v_UV).
constexpr const char* SkinFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform sampler2D _Mask;
uniform sampler2D _Overlay;
uniform vec4 _Overlay_ST;
uniform float _Angel;

vec2 Turned(vec2 uv, float degrees) {
    float a = radians(degrees);
    vec2 c = uv - vec2(0.5);
    return vec2(cos(a) * c.x - sin(a) * c.y, sin(a) * c.x + cos(a) * c.y) + vec2(0.5);
}

void main() {
    vec4 skin = SampleTexture(_MainTex, v_UV * _MainTex_ST.xy + _MainTex_ST.zw);
    vec4 mask = SampleTexture(_Mask, v_UV2);
    vec2 overlayUv = fract(Turned(v_UV2, _Angel) * _Overlay_ST.xy + _Overlay_ST.zw);
    vec4 overlay = SampleTexture(_Overlay, overlayUv);
    float cover = clamp(overlay.a * mask.r * mask.a, 0.0, 1.0);
    vec3 albedo = mix(skin.rgb, overlay.rgb, cover);
    vec3 lit = Lighting(albedo, normalize(v_Normal), 0.35, 28.0);
    fragColor = vec4(lit, 1.0) * u_Alpha;
}
)";

constexpr const char* StickerSlotFragment = R"(
uniform sampler2D Base_Map;

void main() {
    vec4 art = SampleTexture(Base_Map, v_UV);
    vec3 lit = Lighting(art.rgb, normalize(v_Normal), 0.5, 40.0);
    float alpha = art.a * u_Alpha;
    fragColor = vec4(lit * alpha, alpha);
}
)";

// A sticker item shown alone sits on its backing paper, like one peeled from a sheet.
constexpr const char* StickerCardFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Paper;

void main() {
    vec4 art = SampleTexture(_MainTex, v_UV);
    vec3 albedo = mix(_Paper.rgb, art.rgb, art.a);
    vec3 lit = Lighting(albedo, normalize(v_Normal), 0.3 + 0.4 * art.a, 36.0);
    fragColor = vec4(lit, 1.0) * u_Alpha;
}
)";

}  // namespace

const std::array<ModelShader, 3>& ModelShaders() {
    static const std::array<ModelShader, 3> shaders{
        {{"Skin", SkinFragment}, {"StickerSlot", StickerSlotFragment}, {"StickerCard", StickerCardFragment}}};
    return shaders;
}
