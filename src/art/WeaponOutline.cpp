#include "art/WeaponOutline.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace art::outline {

namespace {

// Outline points closer than this (unit box) are one point: ring seams land a rounding error apart.
constexpr float weldDistance = 1e-5f;

size_t Occurrences(const Outline& o, glm::vec2 p) { return static_cast<size_t>(std::count(o.begin(), o.end(), p)); }

// Snaps near-repeats onto the first copy so cut ends coincide exactly.
Outline Welded(const Polygon& polygon) {
    Outline out;
    for (Point p : polygon) {
        for (Point q : out) {
            if (glm::distance(p, q) < weldDistance) p = q;
        }
        if (out.empty() || out.back() != p) out.push_back(p);
    }
    while (out.size() > 1 && out.back() == out.front()) out.pop_back();
    return out;
}

// Splits every edge at the outline's own points lying on it, so a hole whose rim runs along the outer
// edge shares those edges exactly and the overlap cancels out.
Outline SplitAtTouches(const Outline& o) {
    Outline out;
    for (size_t i = 0; i < o.size(); ++i) {
        const glm::vec2 a = o[i], edge = Next(o, i) - a;
        std::vector<std::pair<float, glm::vec2>> onEdge;
        for (glm::vec2 p : o) {
            const float t = glm::dot(p - a, edge) / glm::dot(edge, edge);
            if (t > 1e-4f && t < 1 - 1e-4f && std::abs(Cross(edge, p - a)) < 1e-9f) onEdge.push_back({t, p});
        }
        std::sort(onEdge.begin(), onEdge.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
        out.push_back(a);
        for (const auto& [t, p] : onEdge) {
            if (out.back() != p) out.push_back(p);
        }
    }
    return out;
}

bool SegmentsCross(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
    const float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    const float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    return d1 * d2 < 0 && d3 * d4 < 0;
}

bool CrossesAny(glm::vec2 a, glm::vec2 b, const Outline& loop) {
    for (size_t i = 0; i < loop.size(); ++i) {
        if (SegmentsCross(a, b, loop[i], Next(loop, i))) return true;
    }
    return false;
}

// The loops the kept edges of o chain into; empty when they do not chain cleanly.
std::vector<Outline> Loops(const Outline& o, std::vector<bool> gone) {
    std::vector<Outline> loops;
    for (size_t start = 0; start < o.size(); ++start) {
        if (gone[start]) continue;
        Outline loop;
        for (size_t at = start; at < o.size() && !gone[at];) {
            loop.push_back(o[at]);
            gone[at] = true;
            const glm::vec2 end = Next(o, at);
            at = o.size();
            for (size_t j = 0; j < o.size() && at == o.size(); ++j) {
                if (!gone[j] && o[j] == end) at = j;
            }
        }
        if (loop.size() < 3) return {};
        loops.push_back(std::move(loop));
    }
    return loops;
}

// Joins a hole to its outline along the shortest cut that crosses neither, so the result is weakly
// simple whatever cut the outline was drawn with.
Outline Bridged(const Outline& outer, const Outline& hole) {
    float best = 1e30f;
    size_t bi = 0, bj = 0;
    for (size_t i = 0; i < outer.size(); ++i) {
        for (size_t j = 0; j < hole.size(); ++j) {
            const float d = glm::distance(outer[i], hole[j]);
            if (d < best && !CrossesAny(outer[i], hole[j], outer) && !CrossesAny(outer[i], hole[j], hole)) {
                best = d, bi = i, bj = j;
            }
        }
    }
    Outline out;
    for (size_t k = 0; k <= outer.size(); ++k) out.push_back(outer[(bi + k) % outer.size()]);
    for (size_t k = 0; k <= hole.size(); ++k) out.push_back(hole[(bj + k) % hole.size()]);
    return out;
}

// Cancels edges walked both ways. One loop left (a hole opening onto the rim, like a carry handle) is
// the true simple outline; an outline and a hole are joined again by a clean cut.
Outline Untangled(const Outline& o) {
    std::vector<bool> gone(o.size(), false);
    for (size_t i = 0; i < o.size(); ++i) {
        for (size_t j = 0; j < o.size() && !gone[i]; ++j) {
            if (!gone[j] && o[j] == Next(o, i) && Next(o, j) == o[i]) gone[i] = gone[j] = true;
        }
    }
    if (std::count(gone.begin(), gone.end(), true) == 0) return o;
    std::vector<Outline> loops = Loops(o, gone);
    if (loops.size() == 1) return loops.front();
    if (loops.size() != 2) return o;
    if (std::abs(Area(loops[0])) < std::abs(Area(loops[1]))) std::swap(loops[0], loops[1]);
    return Bridged(loops[0], loops[1]);
}

bool IsSimple(const Outline& o) {
    const size_t n = o.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;
            if (SegmentsCross(o[i], Next(o, i), o[j], Next(o, j))) return false;
        }
    }
    return true;
}

}  // namespace

glm::vec2 Next(const Outline& o, size_t i) { return o[(i + 1) % o.size()]; }
glm::vec2 Prev(const Outline& o, size_t i) { return o[(i + o.size() - 1) % o.size()]; }
float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

float Area(const Outline& o) {
    float area = 0;
    for (size_t i = 0; i < o.size(); ++i) area += Cross(o[i], Next(o, i));
    return area * 0.5f;
}

glm::vec2 EdgeNormal(const Outline& o, size_t i) {
    const glm::vec2 edge = glm::normalize(Next(o, i) - o[i]);
    return {edge.y, -edge.x};
}

Outline Cleaned(const Polygon& polygon) {
    Outline out = Untangled(SplitAtTouches(Welded(polygon)));
    for (size_t i = 0; out.size() >= 3 && i < out.size();) {
        const glm::vec2 p = out[i], toPrev = Prev(out, i) - p, toNext = Next(out, i) - p;
        const bool straight = std::abs(Cross(toPrev, toNext)) < 1e-9f && glm::dot(toPrev, toNext) < 0;
        if (Next(out, i) == p || (straight && Occurrences(out, p) == 1)) {
            out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
            i = i > 0 ? i - 1 : 0;
        } else {
            ++i;
        }
    }
    return out;
}

bool IsCut(const Outline& o, size_t i) {
    const glm::vec2 a = o[i], b = Next(o, i);
    size_t earlier = 0, along = 0, against = 0;
    for (size_t j = 0; j < o.size(); ++j) {
        const bool same = o[j] == a && Next(o, j) == b;
        earlier += same && j < i;
        along += same;
        against += o[j] == b && Next(o, j) == a;
    }
    return earlier + against >= along;
}

bool HasCut(const Outline& o) {
    for (size_t i = 0; i < o.size(); ++i) {
        if (IsCut(o, i)) return true;
    }
    return false;
}

std::optional<Outline> Inset(const Outline& o, float distance) {
    Outline out(o.size());
    for (size_t i = 0; i < o.size(); ++i) {
        const glm::vec2 in0 = glm::normalize(o[i] - Prev(o, i)), in1 = glm::normalize(Next(o, i) - o[i]);
        const glm::vec2 n0{-in0.y, in0.x}, n1{-in1.y, in1.x};
        const glm::vec2 sum = n0 + n1;
        if (glm::length(sum) < 1e-4f) return std::nullopt;
        const glm::vec2 mitre = glm::normalize(sum);
        // Long mitres on needle-sharp corners would cross the far side; cap them at four widths.
        out[i] = o[i] + mitre * (distance / std::max(glm::dot(mitre, n0), 0.25f));
    }
    for (size_t i = 0; i < o.size(); ++i) {
        if (glm::dot(Next(out, i) - out[i], Next(o, i) - o[i]) <= 0) return std::nullopt;
    }
    if (!IsSimple(out)) return std::nullopt;
    return out;
}

}  // namespace art::outline
