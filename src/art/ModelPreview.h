#pragma once
// A model drawn without a GPU, for review sheets and checks: orthographic, depth-tested, each pixel
// lit by the surface normal interpolated across its triangle under a studio's key, fill and rim, and
// coloured from a skin picture at the vertex uv. Looks like the overview in shape and shading, not
// in every detail of its materials.
#include "art/Canvas.h"
#include "art/WeaponMesh.h"

namespace art {

struct PreviewView {
    float yawDegrees = 0;    // turn about the vertical axis; 0 shows the front (+z) side
    float pitchDegrees = 0;  // positive looks down from above
    int width = 256;
    int height = 256;
    float margin = 8;  // pixels clear of the model's side-view bounds on every side
};

struct PreviewPicture {
    Canvas picture;
    // The lit brightness of every covered pixel (0 where nothing is), before any colour.
    std::vector<float> shade;
    Mask coverage;
};

// `skin` may be empty: the model is then a plain light grey.
PreviewPicture RenderPreview(const Mesh& mesh, const PreviewView& view, const Canvas& skin = {});

// Where a side view (yaw 0, pitch 0) puts the outline's unit box in the picture, as RenderPreview
// scales it: the model's x/y bounds fitted into the picture inside the margin, centred.
Affine PreviewUnitToPixels(const WeaponShape& shape, const PreviewView& view);

}  // namespace art
