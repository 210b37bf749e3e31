#include "platform/render/MeshPass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "MeshTestShapes.h"
#include "RenderScene.h"
#include "platform/core/Log.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/Viewport3D.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/RectMask.h"

using namespace platform;
using rendertest::Near;
using rendertest::Rgb;
using rendertest::ToRgb;

namespace {

// The material's colour, premultiplied and faded with the interface; nothing else.
constexpr const char* FlatBody = R"(uniform vec4 _Color;
void main() {
    float alpha = _Color.a * u_Alpha;
    fragColor = vec4(_Color.rgb * alpha, alpha);
}
)";

// Blue, or the texture moved by its offset, by how much `_Mix` says.
constexpr const char* MixBody = R"(uniform sampler2D _Tex;
uniform vec4 _Tex_ST;
uniform float _Mix;
void main() {
    vec4 texel = SampleTexture(_Tex, v_UV * _Tex_ST.xy + _Tex_ST.zw);
    fragColor = mix(vec4(0.0, 0.0, 1.0, 1.0), texel, _Mix);
}
)";

// The red of one texture and the green of another.
constexpr const char* TwoTexturesBody = R"(uniform sampler2D _First;
uniform sampler2D _Second;
void main() {
    fragColor = vec4(SampleTexture(_First, v_UV).r, SampleTexture(_Second, v_UV).g, 0.0, 1.0);
}
)";

PixelImage Plain(uint8_t r, uint8_t g, uint8_t b) {
    PixelImage image(2, 2);
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = r;
        image.rgba[i + 1] = g;
        image.rgba[i + 2] = b;
        image.rgba[i + 3] = 255;
    }
    return image;
}

constexpr Color PureRed{1, 0, 0, 1};
constexpr Color PureGreen{0, 1, 0, 1};
constexpr Color Backdrop = Color::FromBytes(40, 60, 160);

// In canvas units from the bottom-left: x 600 to 1400, y 300 to 800, with the centre at (1000,
// 550).
constexpr Rect ViewRect{600, 300, 800, 500};
constexpr float CameraDistance = 2;  // Viewport3D's default camera: at (0, 0, 2), looking at the origin

// Where a viewport-space point lands on the canvas, seen by the default camera of a ViewRect viewport.
glm::vec2 OnCanvas(glm::vec3 point) {
    // At distance d the view is 2 * d * tan(fov / 2) high and fills the viewport's height. A
    // nearer point therefore gets a larger scale: z = 0.3 divides by 1.7, z = -0.3 by 2.3. The
    // field of view follows Viewport3D's default, but CameraDistance is written by hand and has to
    // change with the default camera position.
    const float unitsPerMetre =
        ViewRect.height / (2 * (CameraDistance - point.z) * std::tan(glm::radians(Viewport3D().fieldOfView) / 2));
    return ViewRect.Center() + glm::vec2(point.x, point.y) * unitsPerMetre;
}

// Four different colours make a flipped, shifted or scaled picture recognisable. Quarters two
// texels wide keep a filtered sample at a quarter's middle pure: uv 0.25 falls between texels 0
// and 1, which are equal.
PixelImage Quadrants() {
    // Rows top-down: red | green over blue | white.
    PixelImage image(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            uint8_t* pixel = image.rgba.data() + (y * 4 + x) * 4;
            const bool right = x >= 2, bottom = y >= 2;
            // Red is on in the top-left and bottom-right quarters, green on the right and blue at
            // the bottom. Pixel (3, 3) has all three and comes out white; pixel (3, 0) has green
            // alone.
            pixel[0] = (!right && !bottom) || (right && bottom) ? 255 : 0;
            pixel[1] = right ? 255 : 0;
            pixel[2] = bottom ? 255 : 0;
            pixel[3] = 255;
        }
    return image;
}

PixelImage White() {
    PixelImage image(2, 2);
    std::fill(image.rgba.begin(), image.rgba.end(), 255);
    return image;
}

// Counts lines, not occurrences: a line that holds the text twice adds one. It sees what was
// logged since the last Log::ClearRecent().
int LogLinesWith(std::string_view text) {
    int count = 0;
    for (const LogLine& line : Log::Recent()) count += line.text.find(text) != std::string::npos ? 1 : 0;
    return count;
}

}  // namespace

class MeshPassTest : public rendertest::RenderScene {
protected:
    void SetUp() override {
        // Has to come first: it creates the renderer whose textures the pass is built on.
        RenderScene::SetUp();
        auto owned = std::make_unique<MeshPass>(renderer->Textures(), meshes);
        // The plain pointer is taken before ownership moves to the renderer, so that tests can
        // still add shaders.
        pass = owned.get();
        renderer->AddPass(std::move(owned));
        pass->AddShader("Flat", FlatBody);
        pass->AddShader("Mix", MixBody);
        meshes.Add("quad", meshtest::Quad());
        meshes.Add("cube", meshtest::Cube());
        sprites.Add("quadrants", Quadrants());
        sprites.Add("white", White());
        Log::ClearRecent();
    }

    Viewport3D& AddViewport(GameObject& parent, Rect at = ViewRect) {
        GameObject& object = parent.AddChild("Viewport");
        object.rect = testsupport::BottomLeftRect(at.x, at.y, at.width, at.height);
        return object.AddComponent<Viewport3D>();
    }
    GameObject& AddMesh(GameObject& parent, std::string mesh, std::shared_ptr<Material> material,
                        glm::vec3 position = {0, 0, 0}, float scale = 1) {
        GameObject& object = parent.AddChild(mesh);
        object.localPosition = position;
        object.localScale = glm::vec3(scale);
        auto& renderer3d = object.AddComponent<MeshRenderer>();
        renderer3d.mesh = {std::move(mesh)};
        renderer3d.material = std::move(material);
        return object;
    }
    static std::shared_ptr<Material> Flat(Color color, bool transparent = false) {
        auto material = std::make_shared<Material>("Flat");
        material->SetColor("_Color", color);
        material->transparent = transparent;
        return material;
    }
    int CountInView(const std::function<bool(const Rgb&)>& test) const { return Count(ViewRect, Region::Inside, test); }
    bool IsBackground(const Rgb& color) const { return color == Background(); }

    // The pass is built on this registry. TearDown() destroys the renderer, and the pass with it,
    // before the fixture's members go, so the registry outlives its user.
    MeshRegistry meshes;
    MeshPass* pass = nullptr;
};

TEST_F(MeshPassTest, ALitCubeShowsItsColourWithItsFacesLitDifferently) {
    Panel(canvas, "Behind", {400, 200, 1300, 700}, Backdrop);
    Viewport3D& viewport = AddViewport(canvas);
    viewport.cameraPosition = {0, 0, 3};
    viewport.lightDirection = {1, 0, 0};
    auto material = std::make_shared<Material>(std::string(MeshPass::LitShader));
    material->SetTexture(Material::MainTexture, {"white"});
    material->SetColor("_Color", {0.8f, 0.5f, 0.2f, 1});
    // Turned 45 degrees: the face on the right looks half towards the light, the left one away.
    AddMesh(viewport.Object(), "cube", material).localRotation =
        glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    Draw();
    const Rgb lit = ColorAt(ViewRect.Center() + glm::vec2(60, 0));
    const Rgb shaded = ColorAt(ViewRect.Center() - glm::vec2(60, 0));
    for (const Rgb& face : {lit, shaded}) {
        EXPECT_GT(face.r, face.g) << face;
        EXPECT_GT(face.g, face.b) << face;
    }
    EXPECT_GT(lit.r + lit.g + lit.b, shaded.r + shaded.g + shaded.b + 300) << lit << shaded;
    // The interface behind stays where the cube is not, inside the viewport and outside it.
    EXPECT_EQ(ColorAt({650, 350}), ToRgb(Backdrop));
    EXPECT_EQ(ColorAt({500, 550}), ToRgb(Backdrop));
}

TEST_F(MeshPassTest, AnUntexturedSamplerReadsNeutralGrey) {
    struct Case {
        const char* sprite;
    };
    for (const Case test : {Case{""}, Case{"no/such/picture"}}) {
        Viewport3D& viewport = AddViewport(canvas);
        auto material = std::make_shared<Material>("Mix");
        // At 1 the shader returns the texel alone, so the blue half of the mix cannot hide what
        // the sampler reads.
        material->SetFloat("_Mix", 1);
        if (*test.sprite) material->SetTexture("_Tex", {test.sprite});
        AddMesh(viewport.Object(), "quad", material);
        Draw();
        EXPECT_EQ(ColorAt(OnCanvas({0.2f, 0.2f, 0})), (Rgb{128, 128, 128})) << test.sprite;
        // The objects stay in the scene after their case. Without this the next case would draw
        // over, or be hidden by, the earlier viewport on the same rectangle.
        viewport.Object().SetActive(false);
    }
}

TEST_F(MeshPassTest, TheNearerMeshHidesTheFartherWhateverTheTreeOrder) {
    for (const bool nearFirst : {true, false}) {
        Viewport3D& viewport = AddViewport(canvas);
        GameObject& root = viewport.Object();
        if (nearFirst) AddMesh(root, "quad", Flat(PureRed), {0, 0, 0.3f}, 0.5f);
        AddMesh(root, "quad", Flat(PureGreen), {0, 0, -0.3f}, 1);
        if (!nearFirst) AddMesh(root, "quad", Flat(PureRed), {0, 0, 0.3f}, 0.5f);
        Draw();
        EXPECT_EQ(ColorAt(ViewRect.Center()), ToRgb(PureRed)) << nearFirst;
        // Beside the small near quad, the far one shows.
        EXPECT_EQ(ColorAt(OnCanvas({0.4f, 0, -0.3f})), ToRgb(PureGreen)) << nearFirst;
        root.SetActive(false);
    }
}

TEST_F(MeshPassTest, TransparentMaterialsBlendOverSolidOnesWithoutHidingWhatIsBehind) {
    const Color halfRed{1, 0, 0, 0.5f};
    const Color halfBlue{0, 0, 1, 0.5f};
    struct Layer {
        Color color;
        bool transparent;
        float z;
    };
    struct Case {
        const char* what;
        std::vector<Layer> layers;  // in tree order
        Rgb expected;
    };
    const Rgb background = Background();
    auto over = [](const Rgb& below, int r, int g, int b) {
        return Rgb{(below.r + r) / 2, (below.g + g) / 2, (below.b + b) / 2};
    };
    const Case cases[] = {
        {"in front of a solid one", {{PureGreen, false, -0.2f}, {halfRed, true, 0.2f}}, Rgb{128, 128, 0}},
        {"first in the tree, still drawn after the solid",
         {{halfRed, true, 0.2f}, {PureGreen, false, -0.2f}},
         Rgb{128, 128, 0}},
        {"behind a solid one", {{halfRed, true, -0.2f}, {PureGreen, false, 0.2f}}, Rgb{0, 255, 0}},
        // The near one writes no depth, so the far one, later in the tree, still blends over it.
        {"two in tree order",
         {{halfRed, true, 0.2f}, {halfBlue, true, -0.2f}},
         over(over(background, 255, 0, 0), 0, 0, 255)},
    };
    for (const Case& test : cases) {
        Viewport3D& viewport = AddViewport(canvas);
        for (const Layer& layer : test.layers)
            AddMesh(viewport.Object(), "quad", Flat(layer.color, layer.transparent), {0, 0, layer.z});
        Draw();
        EXPECT_TRUE(Near(ColorAt(ViewRect.Center()), test.expected)) << test.what << ": " << ColorAt(ViewRect.Center());
        viewport.Object().SetActive(false);
    }
}

// The first case has _Mix at 0 and must be blue whatever the picture holds. The others show the
// picture, and an offset moves the place read: uv (0.25, 0.75) with offset (0.5, 0) reads (0.75,
// 0.75), the green quarter.
TEST_F(MeshPassTest, ACustomShaderReadsFloatsAndTextureOffsets) {
    struct Case {
        float mix;
        glm::vec2 offset;
        glm::vec2 uv;  // where on the quad to look
        Rgb expected;
    };
    const Case cases[] = {
        {0, {0, 0}, {0.25f, 0.75f}, {0, 0, 255}},
        // uv (0, 0) is the picture's bottom-left.
        {1, {0, 0}, {0.25f, 0.75f}, {255, 0, 0}},
        {1, {0, 0}, {0.75f, 0.75f}, {0, 255, 0}},
        {1, {0, 0}, {0.25f, 0.25f}, {0, 0, 255}},
        {1, {0, 0}, {0.75f, 0.25f}, {255, 255, 255}},
        {1, {0.5f, 0}, {0.25f, 0.75f}, {0, 255, 0}},
        {1, {0, 0.5f}, {0.25f, 0.25f}, {255, 0, 0}},
    };
    for (const Case& test : cases) {
        Viewport3D& viewport = AddViewport(canvas);
        auto material = std::make_shared<Material>("Mix");
        material->SetTexture("_Tex", {"quadrants"});
        material->SetTextureOffset("_Tex", test.offset);
        material->SetFloat("_Mix", test.mix);
        AddMesh(viewport.Object(), "quad", material);
        Draw();
        // The unit quad runs from -0.5 to 0.5 while its uv runs from 0 to 1, so uv (0.25, 0.75) is
        // the point (-0.25, 0.25, 0).
        const glm::vec2 at = OnCanvas({test.uv.x - 0.5f, test.uv.y - 0.5f, 0});
        EXPECT_EQ(ColorAt(at), test.expected) << test.mix << " offset " << test.offset.x << "," << test.offset.y
                                              << " uv " << test.uv.x << "," << test.uv.y;
        viewport.Object().SetActive(false);
    }
}

// Yellow needs both samplers right. If both read the red picture the result is red, if both read
// the green one it is green, and if they are swapped it is black.
TEST_F(MeshPassTest, TexturesUploadedInTheSameDrawEachReachTheirOwnSampler) {
    pass->AddShader("TwoTextures", TwoTexturesBody);
    sprites.Add("red", Plain(255, 0, 0));
    sprites.Add("green", Plain(0, 255, 0));
    auto material = std::make_shared<Material>("TwoTextures");
    material->SetTexture("_First", {"red"});
    material->SetTexture("_Second", {"green"});
    AddMesh(AddViewport(canvas).Object(), "quad", material);
    Draw();  // the first frame: both pictures are made into textures during this draw
    EXPECT_EQ(ColorAt(OnCanvas({0, 0, 0})), (Rgb{255, 255, 0}));
}

TEST_F(MeshPassTest, TheTextureScaleStretchesTheSampling) {
    Viewport3D& viewport = AddViewport(canvas);
    auto material = std::make_shared<Material>("Mix");
    material->SetTexture("_Tex", {"quadrants"});
    // The offset stays at its default, so the quad's uv range of 0 to 1 shrinks to 0 to 0.25,
    // inside the bottom-left quarter.
    material->SetTextureScale("_Tex", {0.25f, 0.25f});
    material->SetFloat("_Mix", 1);
    AddMesh(viewport.Object(), "quad", material);
    Draw();
    // A quarter of the picture across the quad: uv (0.8, 0.3), white unscaled, reads (0.2, 0.075), blue.
    EXPECT_EQ(ColorAt(OnCanvas({0.3f, -0.2f, 0})), (Rgb{0, 0, 255}));
}

TEST_F(MeshPassTest, UnknownMeshesAndShadersDrawNothingAndWarnOnce) {
    pass->AddShader("Broken", "void main() { fragColor = undefinedThing; }");
    struct Case {
        std::string shader;
        std::string mesh;
        std::string logged;
    };
    const Case cases[] = {
        {"Flat", "no/such/mesh", "no/such/mesh"},
        {"NoSuchShader", "quad", "NoSuchShader"},
        // The driver's own words come with it.
        {"Broken", "quad", "undefinedThing"},
    };
    // A shader that does not build may say so as soon as the pass first draws, before a mesh uses it.
    Log::ClearRecent();
    for (const Case& test : cases) {
        Viewport3D& viewport = AddViewport(canvas);
        auto material = std::make_shared<Material>(test.shader);
        material->SetColor("_Color", PureRed);
        AddMesh(viewport.Object(), test.mesh, material, {-0.3f, 0, 0}, 0.4f);
        // A good mesh beside it still draws.
        AddMesh(viewport.Object(), "quad", Flat(PureGreen), {0.3f, 0, 0}, 0.4f);
        Draw();
        Draw();
        EXPECT_TRUE(IsBackground(ColorAt(OnCanvas({-0.3f, 0, 0})))) << test.shader << " " << test.mesh;
        EXPECT_EQ(ColorAt(OnCanvas({0.3f, 0, 0})), ToRgb(PureGreen)) << test.shader << " " << test.mesh;
        viewport.Object().SetActive(false);
    }
    for (const Case& test : cases) EXPECT_EQ(LogLinesWith(test.logged), 1) << test.shader << " " << test.mesh;
}

// The frames after the first make the driver ready for every shader out of sight, a slice a
// frame: each looks exactly like the first, and the shaders' first real draws look as they always do.
TEST_F(MeshPassTest, TheWarmUpFramesLeaveNoTrace) {
    Panel(canvas, "Behind", {0, 0, 1920, 1080}, Backdrop);
    Viewport3D& viewport = AddViewport(canvas);
    auto textured = std::make_shared<Material>("Mix");
    textured->SetTexture("_Tex", {"quadrants"});
    textured->SetFloat("_Mix", 1);
    AddMesh(viewport.Object(), "quad", textured, {-0.3f, 0, 0}, 0.4f);
    AddMesh(viewport.Object(), "quad", Flat({0, 1, 0, 0.5f}, true), {0.3f, 0, 0}, 0.4f);
    const PixelImage first = Draw();
    // Lit, Flat and Mix, built and drawn in four states each, and a frame more.
    for (int frame = 1; frame <= 16; ++frame) EXPECT_TRUE(Draw().rgba == first.rgba) << frame;
    EXPECT_FALSE(pass->WarmUpStep()) << "all warmed up";
    EXPECT_EQ(PixelAt(0, 0), ToRgb(Backdrop));
    EXPECT_NE(ColorAt(OnCanvas({-0.3f, 0, 0})), ToRgb(Backdrop));
}

// Every shader is built in one slice and drawn in each of its four states in one slice each; one
// added or replaced later is warmed too, and one that does not build takes no slice.
TEST_F(MeshPassTest, EveryShaderIsWarmedInFiveSlices) {
    auto slicesLeft = [&] {
        int slices = 0;
        while (pass->WarmUpStep()) ++slices;
        return slices;
    };
    EXPECT_EQ(slicesLeft(), 3 * 5) << "Lit, Flat and Mix";
    pass->AddShader("Late", FlatBody);
    pass->AddShader("Flat", MixBody);
    EXPECT_EQ(slicesLeft(), 2 * 5);
    pass->AddShader("Broken", "void main() { fragColor = undefinedThing; }\n");
    EXPECT_EQ(slicesLeft(), 0);
    EXPECT_EQ(LogLinesWith("undefinedThing"), 1);
}

TEST_F(MeshPassTest, AViewportUnderARectMaskIsClippedWithoutMovingItsPicture) {
    GameObject& mask = canvas.AddChild("Mask");
    mask.rect = testsupport::BottomLeftRect(ViewRect.x, ViewRect.y, ViewRect.width / 2, ViewRect.height);
    auto& clip = mask.AddComponent<RectMask>();
    Viewport3D& viewport = AddViewport(mask, {0, 0, ViewRect.width, ViewRect.height});
    AddMesh(viewport.Object(), "quad", Flat(PureRed), {-0.35f, 0.1f, 0}, 0.5f);
    AddMesh(viewport.Object(), "quad", Flat(PureRed), {0.35f, 0, 0}, 0.5f);
    const Rect leftHalf{ViewRect.x, ViewRect.y, ViewRect.width / 2, ViewRect.height};
    const Rect rightHalf{ViewRect.x + ViewRect.width / 2, ViewRect.y, ViewRect.width / 2, ViewRect.height};
    auto isRed = [](const Rgb& color) { return color == Rgb{255, 0, 0}; };
    clip.SetEnabled(false);
    Draw();
    const int leftUnclipped = Count(leftHalf, Region::Inside, isRed);
    ASSERT_GT(leftUnclipped, 0);
    ASSERT_GT(Count(rightHalf, Region::Inside, isRed), 0);
    clip.SetEnabled(true);
    Draw();
    EXPECT_EQ(Count(leftHalf, Region::Inside, isRed), leftUnclipped);
    EXPECT_EQ(Count(rightHalf, Region::Inside, isRed), 0);
}

TEST_F(MeshPassTest, AMeshFillsItsViewportUpToTheEdgeAndNoFurther) {
    Viewport3D& viewport = AddViewport(canvas);
    AddMesh(viewport.Object(), "quad", Flat(PureRed), {0, 0, 0}, 10);
    Draw();
    EXPECT_EQ(Count(ViewRect, Region::Outside, [&](const Rgb& color) { return !IsBackground(color); }), 0);
    EXPECT_EQ(ColorAt({ViewRect.x + 2, ViewRect.y + 2}), ToRgb(PureRed));
    EXPECT_EQ(ColorAt({ViewRect.x + ViewRect.width - 2, ViewRect.y + ViewRect.height - 2}), ToRgb(PureRed));
}

TEST_F(MeshPassTest, HiddenObjectsAndDisabledComponentsAreNotDrawn) {
    enum class Hide { Nothing, Object, Parent, MeshRenderer, Viewport };
    for (const Hide hide : {Hide::Nothing, Hide::Object, Hide::Parent, Hide::MeshRenderer, Hide::Viewport}) {
        Viewport3D& viewport = AddViewport(canvas);
        GameObject& holder = viewport.Object().AddChild("Holder");
        GameObject& mesh = AddMesh(holder, "quad", Flat(PureRed));
        if (hide == Hide::Object) mesh.SetActive(false);
        if (hide == Hide::Parent) holder.SetActive(false);
        if (hide == Hide::MeshRenderer) mesh.GetComponent<MeshRenderer>()->SetEnabled(false);
        if (hide == Hide::Viewport) viewport.SetEnabled(false);
        Draw();
        const Rgb expected = hide == Hide::Nothing ? ToRgb(PureRed) : Background();
        EXPECT_EQ(ColorAt(ViewRect.Center()), expected) << static_cast<int>(hide);
        viewport.Object().SetActive(false);
    }
}

TEST_F(MeshPassTest, TransformsComposeFromTheViewportDownWithoutTheViewportsOwn) {
    Viewport3D& viewport = AddViewport(canvas);
    // The viewport object's own 3D transform plays no part.
    viewport.Object().localPosition = {5, 0, 0};
    viewport.Object().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    GameObject& turned = viewport.Object().AddChild("Turned");
    turned.localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    AddMesh(turned, "quad", Flat(PureRed), {0.4f, 0, 0}, 0.3f);
    Draw();
    EXPECT_EQ(ColorAt(OnCanvas({0, 0.4f, 0})), ToRgb(PureRed));
    EXPECT_TRUE(IsBackground(ColorAt(OnCanvas({0.4f, 0, 0}))));
    EXPECT_TRUE(IsBackground(ColorAt(ViewRect.Center())));
}

TEST_F(MeshPassTest, CanvasGroupOpacityFadesTheMeshes) {
    GameObject& group = canvas.AddChild("Group");
    // The group fills the canvas, so the viewport inside it still lands on ViewRect.
    group.rect = RectLayout::Stretch();
    group.AddComponent<CanvasGroup>().alpha = 0.5f;
    Viewport3D& viewport = AddViewport(group);
    AddMesh(viewport.Object(), "quad", Flat(Color::White()));
    Draw();
    const Rgb background = Background();
    // White at opacity 0.5 adds half of 255 to half of the background. The material itself is
    // solid, so the fade comes from u_Alpha alone.
    const Rgb expected{(background.r + 255) / 2, (background.g + 255) / 2, (background.b + 255) / 2};
    EXPECT_TRUE(Near(ColorAt(ViewRect.Center()), expected)) << ColorAt(ViewRect.Center());
}

TEST_F(MeshPassTest, ANewMeshUnderTheSameNameIsUploadedAgain) {
    Viewport3D& viewport = AddViewport(canvas);
    AddMesh(viewport.Object(), "quad", Flat(PureRed), {0, 0, 0}, 0.2f);
    Draw();
    const glm::vec2 corner = OnCanvas({0.35f, 0.35f, 0});
    EXPECT_TRUE(IsBackground(ColorAt(corner)));
    MeshData bigger = meshtest::Quad();
    for (MeshData::Vertex& vertex : bigger.vertices) vertex.position *= 4.0f;
    meshes.Add("quad", std::move(bigger));
    Draw();
    EXPECT_EQ(ColorAt(corner), ToRgb(PureRed));
}

TEST_F(MeshPassTest, ADegenerateCameraDrawsNothing) {
    struct Case {
        const char* what;
        void (*spoil)(Viewport3D&);
    };
    const Case cases[] = {
        {"far before near", [](Viewport3D& v) { v.farPlane = v.nearPlane / 2; }},
        {"no field of view", [](Viewport3D& v) { v.fieldOfView = 0; }},
        {"looking at itself", [](Viewport3D& v) { v.cameraTarget = v.cameraPosition; }},
    };
    for (const Case& test : cases) {
        Viewport3D& viewport = AddViewport(canvas);
        AddMesh(viewport.Object(), "quad", Flat(PureRed));
        test.spoil(viewport);
        Draw();
        EXPECT_EQ(CountInView([&](const Rgb& color) { return !IsBackground(color); }), 0) << test.what;
        viewport.Object().SetActive(false);
    }
}
