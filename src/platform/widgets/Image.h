#pragma once
// A picture or a plain coloured panel: a sprite (none draws the colour alone), optionally with
// rounded corners, its aspect kept, or only a fraction of it drawn (progress bars).
#include "platform/core/Sprite.h"
#include "platform/widgets/Graphic.h"

namespace platform {

// Which way a partly filled image grows as fillAmount rises; None draws it whole.
enum class ImageFill { None, Horizontal, Vertical, Radial };

class Image : public ComponentOf<Image, Graphic> {
public:
    Sprite sprite;
    bool preserveAspect = false;
    float cornerRadius = 0;  // canvas units
    ImageFill fill = ImageFill::None;
    // A line of this colour along the inside of the edge (a focused field's ring); 0 draws none.
    float borderWidth = 0;  // canvas units
    Color borderColor = Color::Clear();

    float FillAmount() const { return fillAmount; }
    // Clamped to 0..1; not a number counts as 0.
    void SetFillAmount(float value);

    void DescribeState(nlohmann::ordered_json& out) const override;

private:
    float fillAmount = 1;
};

}  // namespace platform
