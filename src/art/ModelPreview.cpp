#include "art/ModelPreview.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "art/ShapeRaster.h"

namespace art {

namespace {

const glm::vec3 keyLight = glm::normalize(glm::vec3(-0.35f, 0.6f, 0.72f));
const glm::vec3 fillLight = glm::normalize(glm::vec3(0.72f, 0.12f, 0.68f));
const glm::vec3 rimLight = glm::normalize(glm::vec3(0.15f, 0.55f, -0.82f));

float Shade(glm::vec3 n) {
    const float facing = std::max(n.z, 0.0f);
    const float ambient = 0.22f + 0.12f * n.y;
    const float key = std::max(glm::dot(n, keyLight), 0.0f);
    const float fill = 0.35f * std::max(glm::dot(n, fillLight), 0.0f);
    const glm::vec3 halfway = glm::normalize(keyLight + glm::vec3(0, 0, 1));
    const float highlight = key > 0 ? 0.35f * std::pow(std::max(glm::dot(n, halfway), 0.0f), 40.0f) : 0.0f;
    const float rim = 0.5f * std::pow(1 - facing, 2.5f) * std::max(glm::dot(n, rimLight) + 0.35f, 0.0f);
    return ambient + 0.8f * key + fill + highlight + rim;
}

struct Projected {
    glm::vec3 screen;  // pixels, y down; z towards the viewer
    glm::vec3 normal;
    glm::vec2 uv;
};

float EdgeFunction(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

Affine PreviewUnitToPixels(const WeaponShape& shape, const PreviewView& view) {
    return FitShape(shape, view.width, view.height, view.margin);
}

PreviewPicture RenderPreview(const Mesh& mesh, const PreviewView& view, const Canvas& skin) {
    PreviewPicture out{Canvas(view.width, view.height), std::vector<float>(size_t(view.width) * view.height, 0.0f),
                       Mask(view.width, view.height)};
    if (mesh.vertices.empty()) return out;
    const glm::mat4 turn = glm::rotate(glm::mat4(1), glm::radians(view.pitchDegrees), glm::vec3(1, 0, 0)) *
                           glm::rotate(glm::mat4(1), glm::radians(view.yawDegrees), glm::vec3(0, 1, 0));
    // Scaled as a side view would fit, so every angle of one model shares a scale.
    const glm::vec2 size = glm::vec2(mesh.boundsMax - mesh.boundsMin);
    const float scale = std::min((view.width - 2 * view.margin) / std::max(size.x, 1e-6f),
                                 (view.height - 2 * view.margin) / std::max(size.y, 1e-6f));
    std::vector<Projected> points;
    points.reserve(mesh.vertices.size());
    for (const MeshVertex& v : mesh.vertices) {
        const glm::vec3 p = glm::vec3(turn * glm::vec4(v.position, 1));
        const glm::vec3 n = glm::normalize(glm::vec3(turn * glm::vec4(v.normal, 0)));
        points.push_back({{view.width * 0.5f + p.x * scale, view.height * 0.5f - p.y * scale, p.z}, n, v.uv});
    }
    std::vector<float> depth(out.shade.size(), -std::numeric_limits<float>::infinity());
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Projected& a = points[mesh.indices[t]];
        const Projected& b = points[mesh.indices[t + 1]];
        const Projected& c = points[mesh.indices[t + 2]];
        const glm::vec2 a2(a.screen), b2(b.screen), c2(c.screen);
        // Counter-clockwise seen from outside is clockwise on a y-down picture: those face the viewer.
        const float area = EdgeFunction(a2, b2, c2);
        if (area >= 0) continue;
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a2.x, b2.x, c2.x}))));
        const int x1 = std::min(view.width - 1, static_cast<int>(std::ceil(std::max({a2.x, b2.x, c2.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a2.y, b2.y, c2.y}))));
        const int y1 = std::min(view.height - 1, static_cast<int>(std::ceil(std::max({a2.y, b2.y, c2.y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const glm::vec2 p(x + 0.5f, y + 0.5f);
                const float wa = EdgeFunction(b2, c2, p) / area, wb = EdgeFunction(c2, a2, p) / area,
                            wc = EdgeFunction(a2, b2, p) / area;
                if (wa < 0 || wb < 0 || wc < 0) continue;
                const size_t at = size_t(y) * view.width + x;
                const float z = wa * a.screen.z + wb * b.screen.z + wc * c.screen.z;
                if (z <= depth[at]) continue;
                depth[at] = z;
                const glm::vec3 n = glm::normalize(wa * a.normal + wb * b.normal + wc * c.normal);
                const glm::vec2 uv = wa * a.uv + wb * b.uv + wc * c.uv;
                const float shade = Shade(n);
                out.shade[at] = shade;
                Rgba colour = skin.Width() > 0 ? skin.Sample(uv.x * skin.Width(), uv.y * skin.Height())
                                               : Rgba{0.72f, 0.73f, 0.75f, 1};
                if (colour.a < 0.05f) colour = {0.4f, 0.41f, 0.44f, 1};
                colour = {std::min(colour.r * shade, 1.0f), std::min(colour.g * shade, 1.0f),
                          std::min(colour.b * shade, 1.0f), 1};
                out.picture.Set(x, y, colour);
                out.coverage.Ref(x, y) = 1;
            }
    }
    return out;
}

}  // namespace art
