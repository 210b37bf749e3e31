#include "overview/ModelShaders.h"

namespace {

// The overlay and mask follow the outline's own coordinates (v_UV2), so a pattern sits in the same
// place on both texture layouts; the skin picture follows the layout (v_UV). "_Surface" says per
// part what it is made of (red metal, green roughness, blue painted); painted parts take the finish
// of the skin ("_Metal", "_Smoothness", "_Holo") instead.
//
// Lit as in a studio: the viewport's light is the key, a cool fill from the other side, a rim from
// behind and above, and for ambient and reflections a generated room: dark floor, grey walls, two
// soft boxes. Everything is a handful of arithmetic per pixel, so software GL keeps up.
constexpr const char* SkinFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform sampler2D _Mask;
uniform sampler2D _Overlay;
uniform vec4 _Overlay_ST;
uniform sampler2D _Surface;
uniform float _Angel;
uniform float _Metal;
uniform float _Smoothness;
uniform float _Holo;

const vec3 FillDirection = vec3(0.72, 0.12, 0.68);
const vec3 FillColor = vec3(0.22, 0.25, 0.32);
const float KeyStrength = 0.78;
const vec3 RimDirection = vec3(0.15, 0.55, -0.82);
const vec3 RimColor = vec3(0.85, 0.88, 0.95);

vec2 Turned(vec2 uv, float degrees) {
    float a = radians(degrees);
    vec2 c = uv - vec2(0.5);
    return vec2(cos(a) * c.x - sin(a) * c.y, sin(a) * c.x + cos(a) * c.y) + vec2(0.5);
}

vec3 Room(vec3 d) {
    vec3 floorTone = vec3(0.05, 0.05, 0.06);
    vec3 wall = mix(vec3(0.20, 0.21, 0.24), vec3(0.46, 0.48, 0.53), smoothstep(0.0, 0.8, d.y));
    vec3 room = mix(floorTone, wall, smoothstep(-0.25, 0.05, d.y));
    room += vec3(1.6) * smoothstep(0.80, 0.96, dot(d, normalize(vec3(-0.45, 0.75, 0.5))));
    room += vec3(0.7, 0.75, 0.85) * smoothstep(0.86, 0.98, dot(d, normalize(vec3(0.85, 0.25, -0.45))));
    return room;
}

float Highlight(vec3 n, vec3 l, vec3 v, float shininess) {
    vec3 h = normalize(l + v);
    return max(dot(n, l), 0.0) > 0.0 ? pow(max(dot(n, h), 0.0), shininess) * (shininess + 8.0) / 40.0 : 0.0;
}

void main() {
    vec4 skin = SampleTexture(_MainTex, v_UV * _MainTex_ST.xy + _MainTex_ST.zw);
    vec4 mask = SampleTexture(_Mask, v_UV2);
    vec2 overlayUv = fract(Turned(v_UV2, _Angel) * _Overlay_ST.xy + _Overlay_ST.zw);
    vec4 overlay = SampleTexture(_Overlay, overlayUv);
    float cover = clamp(overlay.a * mask.r * mask.a, 0.0, 1.0);
    vec3 albedo = mix(skin.rgb, overlay.rgb, cover);

    vec4 surface = SampleTexture(_Surface, v_UV2);
    float painted = surface.a > 0.5 ? surface.b : 1.0;
    float metal = mix(surface.r, _Metal, painted);
    float rough = clamp(mix(surface.g, 1.0 - _Smoothness, painted), 0.05, 1.0);

    vec3 n = normalize(v_Normal);
    vec3 v = normalize(u_CameraPosition - v_Position);
    float facing = max(dot(n, v), 0.0);
    float holo = _Holo * painted;
    albedo = mix(albedo, albedo * (0.6 + 0.8 * (0.5 + 0.5 * cos(6.2832 * (facing * 1.6 + v_UV2.x * 2.0 + vec3(0.0, 0.33, 0.67))))), holo);

    vec3 fill = normalize(FillDirection), rim = normalize(RimDirection);
    vec3 ambient = u_Ambient * mix(0.35, 0.95, 0.5 + 0.5 * n.y);
    vec3 light = ambient + KeyStrength * u_LightColor * max(dot(n, u_LightDirection), 0.0) +
                 FillColor * max(dot(n, fill), 0.0);
    vec3 diffuse = albedo * (1.0 - 0.8 * metal) * light;

    vec3 f0 = mix(vec3(0.04), albedo, metal);
    vec3 fresnel = f0 + (vec3(1.0) - f0) * pow(1.0 - facing, 5.0) * (1.0 - 0.7 * rough);
    float shininess = mix(220.0, 6.0, rough);
    float spot = Highlight(n, u_LightDirection, v, shininess) + 0.35 * Highlight(n, fill, v, shininess);
    vec3 specular = fresnel * (u_LightColor * spot * (1.0 - 0.6 * rough));
    vec3 reflection = fresnel * Room(reflect(-v, n)) * mix(1.0, 0.25, rough);
    vec3 rimLight = RimColor * pow(1.0 - facing, 2.5) * max(dot(n, rim) + 0.35, 0.0) * 0.55;

    // A soft shoulder instead of a hard clip, so pale paint under the key keeps its texture.
    vec3 colour = diffuse + specular + reflection + rimLight;
    colour = colour * 1.3 / (vec3(1.0) + 0.3 * colour);
    fragColor = vec4(colour, 1.0) * u_Alpha;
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

// The soft dark patch under the model: darkest in the middle of its quad, gone at the rim.
constexpr const char* ContactShadowFragment = R"(
uniform vec4 _Color;

void main() {
    vec2 c = (v_UV - vec2(0.5)) * 2.0;
    float shade = 1.0 - smoothstep(0.15, 1.0, length(c));
    float alpha = shade * shade * _Color.a * u_Alpha;
    fragColor = vec4(_Color.rgb * alpha, alpha);
}
)";

}  // namespace

const std::array<ModelShader, 4>& ModelShaders() {
    static const std::array<ModelShader, 4> shaders{{{"Skin", SkinFragment},
                                                     {"StickerSlot", StickerSlotFragment},
                                                     {"StickerCard", StickerCardFragment},
                                                     {"ContactShadow", ContactShadowFragment}}};
    return shaders;
}
