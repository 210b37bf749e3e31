#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "overview/RotateItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics3D.h"
#include "platform/physics/Rigidbody3D.h"
#include "platform/scene3d/Viewport3D.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PointerInput.h"

namespace {

constexpr float Step = static_cast<float>(platform::Scene::FixedStepSeconds);
// The drag surface covers the canvas's left half; the right half takes no pointer input.
constexpr glm::vec2 OnSurface{500, 500};
constexpr glm::vec2 OffSurface{1600, 500};

class StepCounter : public platform::ComponentOf<StepCounter> {
public:
    int steps = 0;
    void OnFixedStep() override { ++steps; }
};

glm::quat StartPose() { return glm::quat(glm::vec3(0, glm::radians(30.0f), 0)); }

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], tolerance) << "axis " << axis;
}

void ExpectSameRotation(glm::quat actual, glm::quat expected) {
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-6f);
}

float AngleBetween(glm::quat a, glm::quat b) { return glm::angle(glm::inverse(a) * b); }

class RotateItemScene {
public:
    // The reference may come before or after the drag surface, so either enable hook can run first.
    explicit RotateItemScene(bool referenceFirst = false, bool withBody = true) {
        scene.AddSystem<platform::Physics3D>();
        platform::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.rect = platform::RectLayout::Stretch();
        overview = &canvas.AddChild("Overview");
        overview->rect = platform::RectLayout::Stretch();
        if (referenceFirst) AddReference(withBody);
        surface = &overview->AddChild("DragSurface");
        surface->rect = platform::RectLayout::Centered({-540, 0}, {1080, 1080});
        surface->AddComponent<platform::Image>();
        surface->AddComponent<platform::Viewport3D>().cameraPosition = CameraAtRest;
        if (!referenceFirst) AddReference(withBody);
        model = &overview->AddChild("Model");
        rotate = &surface->AddComponent<RotateItem>();
        rotate->referens = reference;
        rotate->target = model;
        counter = &scene.CreateObject("Steps").AddComponent<StepCounter>();
        scene.Load();
    }

    static constexpr glm::vec3 CameraAtRest{0, 0.3f, 1.2f};

    platform::Rigidbody3D& Body() { return *rotate->Body(); }
    glm::vec3 Camera() const { return surface->GetComponent<platform::Viewport3D>()->cameraPosition; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.Frame(1.0 / 60);
    }
    void Click(glm::vec2 at) {
        input.QueuePointerDown(at);
        scene.Frame(1.0 / 60);
        input.QueuePointerUp(at);
        scene.Frame(1.0 / 60);
    }

    // Frames of 1/60 s until `count` more fixed steps have run.
    void Steps(int count) {
        const int goal = counter->steps + count;
        while (counter->steps < goal) scene.Frame(1.0 / 60);
    }
    // Down, five moves adding up to `movement` (pixels), up: each in its own frame.
    void Drag(glm::vec2 from, glm::vec2 movement) {
        input.QueuePointerDown(from);
        scene.Frame(1.0 / 60);
        for (int i = 1; i <= 5; ++i) {
            input.QueuePointerMove(from + movement * (static_cast<float>(i) / 5));
            scene.Frame(1.0 / 60);
        }
        input.QueuePointerUp(from + movement);
        scene.Frame(1.0 / 60);
    }

    platform::Scene scene;
    platform::PointerInput& input = scene.AddSystem<platform::PointerInput>(scene);
    platform::GameObject* overview = nullptr;
    platform::GameObject* surface = nullptr;
    platform::GameObject* reference = nullptr;
    platform::GameObject* model = nullptr;
    RotateItem* rotate = nullptr;
    StepCounter* counter = nullptr;

private:
    void AddReference(bool withBody) {
        reference = &overview->AddChild("Reference");
        if (withBody) reference->AddComponent<platform::Rigidbody3D>();
    }
};

TEST(RotateItemTest, CreationGivesTheBodyAUnitInertiaAndItsDrag) {
    RotateItemScene game;
    ExpectNear(game.Body().InertiaTensor(), {1, 1, 1});
    EXPECT_FLOAT_EQ(game.Body().AngularDrag(), RotateItem::ReferenceAngularDrag);
}

enum class Reshow { ToggleComponent, ToggleOverview };

struct ReshowCase {
    Reshow how;
    bool referenceFirst;
};

class RotateItemReshowTest : public ::testing::TestWithParam<ReshowCase> {};

TEST_P(RotateItemReshowTest, EveryShowingStartsFromTheSamePoseAndSpin) {
    RotateItemScene game(GetParam().referenceFirst);
    ExpectSameRotation(game.reference->localRotation, StartPose());
    game.Steps(1);
    // The start-up torque acts for one step, then the step's drag is taken off.
    const float spin = 175 * Step / (1 + Step * RotateItem::ReferenceAngularDrag);
    ExpectNear(game.Body().AngularVelocity(), {0, -spin, 0});
    const glm::vec3 firstSpin = game.Body().AngularVelocity();
    const glm::quat firstPose = game.reference->localRotation;
    EXPECT_LT(glm::eulerAngles(firstPose).y, glm::radians(30.0f));

    // Whatever the model does in between: it turns on, and a drag tips it over.
    game.Steps(30);
    game.Drag(OnSurface, {0, 300});
    ASSERT_GT(std::abs(game.Body().AngularVelocity().x), 0.1f);

    if (GetParam().how == Reshow::ToggleComponent) {
        game.rotate->SetEnabled(false);
        game.rotate->SetEnabled(true);
    } else {
        game.overview->SetActive(false);
        game.overview->SetActive(true);
    }
    ExpectSameRotation(game.reference->localRotation, StartPose());
    game.Steps(1);
    ExpectNear(game.Body().AngularVelocity(), firstSpin, 1e-5f);
    ExpectSameRotation(game.reference->localRotation, firstPose);
}

INSTANTIATE_TEST_SUITE_P(Showings, RotateItemReshowTest,
                         ::testing::Values(ReshowCase{Reshow::ToggleComponent, false},
                                           ReshowCase{Reshow::ToggleOverview, false},
                                           ReshowCase{Reshow::ToggleOverview, true}),
                         [](const ::testing::TestParamInfo<ReshowCase>& shown) {
                             std::string name = shown.param.how == Reshow::ToggleComponent ? "Component" : "Overview";
                             return name + (shown.param.referenceFirst ? "ReferenceFirst" : "SurfaceFirst");
                         });

TEST(RotateItemTest, LeftAloneTheStartUpSpinTurnsTheModelOnceAroundToRestFacingAsItStarted) {
    RotateItemScene game(false);
    float turned = 0;
    glm::quat previous = game.reference->localRotation;
    for (int step = 0; step < 750; ++step) {
        game.Steps(1);
        turned += glm::angle(glm::inverse(previous) * game.reference->localRotation);
        previous = game.reference->localRotation;
    }
    EXPECT_NEAR(turned, glm::two_pi<float>(), 0.05f);
    EXPECT_LT(std::abs(game.Body().AngularVelocity().y), 0.01f * RotateItem::StartSpin);
    const glm::quat rest = game.reference->localRotation;
    EXPECT_GT(std::abs(glm::dot(rest, StartPose())), std::cos(glm::radians(4.0f) / 2));
}

TEST(RotateItemTest, DragsTurnAboutTheAxisAcrossTheirDirection) {
    // 100 pixels are 10 axis units; times rotationSpeed and the 0.02 s step for unit inertia.
    struct Case {
        glm::vec2 from;
        glm::vec2 movement;
        float rotationSpeed;
        glm::vec3 spin;
    } cases[] = {
        {OnSurface, {100, 0}, 3, {0, -0.6f, 0}},
        {OnSurface, {-100, 0}, 3, {0, 0.6f, 0}},
        {OnSurface, {0, 100}, 3, {0.6f, 0, 0}},
        {OnSurface, {0, -100}, 3, {-0.6f, 0, 0}},
        {OnSurface, {60, -80}, 3, {-0.48f, -0.36f, 0}},
        {OnSurface, {200, 0}, 1.5f, {0, -0.6f, 0}},
        {OnSurface, {100, 100}, 0, {0, 0, 0}},
        // Only a drag that starts on the surface turns the model, wherever it then goes.
        {OffSurface, {-1200, 0}, 3, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "move " << c.movement.x << "," << c.movement.y << " speed "
                                        << c.rotationSpeed);
        RotateItemScene game;
        game.Steps(1);
        // Without drag or the start-up spin, the spin is exactly what the drag adds.
        game.Body().SetAngularDrag(0);
        game.Body().SetAngularVelocity({0, 0, 0});
        game.rotate->rotationSpeed = c.rotationSpeed;
        game.Drag(c.from, c.movement);
        game.Steps(2);
        ExpectNear(game.Body().AngularVelocity(), c.spin);
    }
}

TEST(RotateItemTest, ThePadsRightStickTurnsAsADragThatWayWould) {
    // Half a second at full tilt is a drag of 300 pixels: 30 axis units, times rotationSpeed 3 and the step.
    struct Case {
        glm::vec2 stick;
        glm::vec3 spin;
    } cases[] = {
        {{1, 0}, {0, -1.8f, 0}},  {{-1, 0}, {0, 1.8f, 0}},   {{0, 1}, {1.8f, 0, 0}},
        {{0, -1}, {-1.8f, 0, 0}}, {{0.1f, 0.1f}, {0, 0, 0}},  // a thumb resting inside the dead zone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stick " << c.stick.x << "," << c.stick.y);
        RotateItemScene game;
        game.Steps(1);
        game.Body().SetAngularDrag(0);
        game.Body().SetAngularVelocity({0, 0, 0});
        game.input.QueuePadStick(platform::PadStick::Right, c.stick);
        game.Frames(30);
        game.input.QueuePadStick(platform::PadStick::Right, {0, 0});
        game.Frames(1);
        game.Steps(2);
        ExpectNear(game.Body().AngularVelocity(), c.spin, 1e-3f);
        EXPECT_FLOAT_EQ(game.rotate->Zoom().Zoom(), ViewZoom().Zoom()) << "the stick does not zoom";
    }
}

TEST(RotateItemTest, SpinDiesOutWithinAFewSecondsWhileTheModelFollows) {
    RotateItemScene game;
    game.Steps(1);
    std::vector<float> spins{glm::length(game.Body().AngularVelocity())};
    glm::quat previous = game.model->localRotation;
    for (int second = 1; second <= 8; ++second) {
        game.Steps(50);
        const glm::vec3 spin = game.Body().AngularVelocity();
        EXPECT_LT(spin.y, 0);  // slows down, never turns back
        ExpectNear({spin.x, 0, spin.z}, {0, 0, 0});
        spins.push_back(glm::length(spin));
        EXPECT_LT(spins.back(), spins[spins.size() - 2]);
        // The model is shown between the reference's last two steps: never more than a step behind.
        EXPECT_LE(AngleBetween(game.model->localRotation, game.reference->localRotation),
                  glm::length(spin) * (1 + Step * RotateItem::ReferenceAngularDrag) * Step + 1e-4f);
        EXPECT_LT(std::abs(glm::dot(game.model->localRotation, previous)), 1.0f - 1e-7f) << "model stopped early";
        previous = game.model->localRotation;
    }
    EXPECT_GT(spins[1], 0.4f * spins[0]);  // a second on it still turns briskly
    EXPECT_LT(spins.back(), 0.02f * spins[0]);
}

TEST(RotateItemTest, ReleasedDragKeepsSpinningAndSlowsDown) {
    RotateItemScene game;
    game.Steps(1);
    game.Body().SetAngularVelocity({0, 0, 0});
    game.Drag(OnSurface, {300, 0});
    game.Steps(1);
    const float released = game.Body().AngularVelocity().y;
    ASSERT_LT(released, -1.0f);
    // A second later only the drag has acted: 50 steps, each keeping 1 / (1 + h * drag).
    game.Steps(50);
    const float kept = std::pow(1 + Step * RotateItem::ReferenceAngularDrag, -50.0f);
    ExpectNear(game.Body().AngularVelocity(), {0, released * kept, 0}, 1e-4f);
}

// The physics steps at 50 Hz; frames come at 60 Hz, so one frame in six has no new step. The model
// still moves on every frame, evenly, and comes to rest exactly where the reference rests.
TEST(RotateItemTest, AtSixtyFramesASecondTheModelTurnsEveryFrameAndRestsOnTheReference) {
    RotateItemScene game;
    game.Steps(5);
    std::vector<float> perFrame;
    glm::quat previous = game.model->localRotation;
    for (int frame = 0; frame < 30; ++frame) {
        game.scene.Frame(1.0 / 60);
        perFrame.push_back(AngleBetween(previous, game.model->localRotation));
        previous = game.model->localRotation;
    }
    const auto [least, most] = std::minmax_element(perFrame.begin(), perFrame.end());
    EXPECT_GT(*least, 0.0f);
    EXPECT_LT(*most, 1.5f * *least) << "uneven steps show as judder";
    game.Body().SetAngularVelocity({0, 0, 0});
    game.Steps(3);
    game.scene.Frame(1.0 / 60);
    ExpectSameRotation(game.model->localRotation, game.reference->localRotation);
}

TEST(RotateItemTest, WithoutAReferenceBodyNothingTurnsAndNothingBreaks) {
    RotateItemScene game(false, false);
    EXPECT_EQ(game.rotate->Body(), nullptr);
    game.Drag(OnSurface, {100, 100});
    game.rotate->SetEnabled(false);
    game.rotate->SetEnabled(true);
    game.Steps(3);
    ExpectSameRotation(game.model->localRotation, glm::quat(1, 0, 0, 0));
}

}  // namespace

namespace {

// The wheel brings the camera closer along its line of sight, a notch at a time, never past the
// limits; once the zoom has arrived the camera keeps still, so an idle overview has nothing to draw.
TEST(RotateItemTest, TheWheelZoomsBetweenLimitsAndThenKeepsStill) {
    RotateItemScene game;
    EXPECT_EQ(game.Camera(), RotateItemScene::CameraAtRest);
    game.input.QueueWheel({0, 2}, OnSurface);
    game.Frames(90);
    const float twoNotches = ViewZoom::NotchFactor * ViewZoom::NotchFactor;
    ExpectNear(game.Camera(), RotateItemScene::CameraAtRest / twoNotches, 1e-5f);
    const glm::vec3 settled = game.Camera();
    game.Frames(5);
    EXPECT_EQ(game.Camera(), settled);

    game.input.QueueWheel({0, 40}, OnSurface);
    game.Frames(120);
    ExpectNear(game.Camera(), RotateItemScene::CameraAtRest / ViewZoom::MaxZoom, 1e-5f);
    game.input.QueueWheel({0, -40}, OnSurface);
    game.Frames(120);
    EXPECT_EQ(game.Camera(), RotateItemScene::CameraAtRest);
    // Off the stage the wheel is not the model's.
    game.input.QueueWheel({0, 3}, OffSurface);
    game.Frames(30);
    EXPECT_EQ(game.Camera(), RotateItemScene::CameraAtRest);
}

// A double click puts the model back in its first pose, still, at the first zoom; one click alone,
// or two far apart, leave the view as it is.
TEST(RotateItemTest, ADoubleClickResetsTheView) {
    RotateItemScene game;
    game.Steps(40);
    game.Drag(OnSurface, {0, 300});
    game.input.QueueWheel({0, 3}, OnSurface);
    game.Frames(60);
    const glm::vec3 zoomed = game.Camera();
    ASSERT_NE(zoomed, RotateItemScene::CameraAtRest);

    game.Click(OnSurface);
    game.Frames(30);  // half a second: too slow for a double click
    game.Click(OnSurface);
    EXPECT_GT(glm::length(game.Body().AngularVelocity()), 0.1f);
    EXPECT_EQ(game.Camera(), zoomed);

    game.Click(OnSurface);
    EXPECT_EQ(glm::length(game.Body().AngularVelocity()), 0.0f);
    ExpectSameRotation(game.reference->localRotation, StartPose());
    game.Frames(120);
    ExpectSameRotation(game.reference->localRotation, StartPose());
    EXPECT_EQ(game.Camera(), RotateItemScene::CameraAtRest);
}

// Every showing starts at the first zoom, however close the last one ended.
TEST(RotateItemTest, ReshowingStartsAtTheFirstZoom) {
    RotateItemScene game;
    game.input.QueueWheel({0, 5}, OnSurface);
    game.Frames(60);
    ASSERT_NE(game.Camera(), RotateItemScene::CameraAtRest);
    game.overview->SetActive(false);
    game.overview->SetActive(true);
    EXPECT_EQ(game.Camera(), RotateItemScene::CameraAtRest);
    EXPECT_FALSE(game.rotate->Zoom().Moving());
}

}  // namespace
