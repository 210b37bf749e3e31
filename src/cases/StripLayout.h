#pragma once
// The roulette strip's physical layout, derived from the closed form of the strip's travel (StripPhysics):
// a push F over one step of h seconds on mass m with linear drag k travels exactly |F|·h/(m·k). Every
// figure below follows from the fixed force range and start position, so the strip provably stops with
// the marker inside one filled cell for every possible force (the sweep test runs all of them).
#include <glm/vec2.hpp>

#include "cases/StripPhysics.h"

namespace StripLayout {

inline constexpr double StepSeconds = 0.02;  // the scene's fixed physics step
inline constexpr float Mass = 0.025f;
inline constexpr float LinearDrag = 2.0f;
inline constexpr int ForceBase = -25000;
inline constexpr int ForceSpread = 1000;  // F = ForceBase + [-1000, 1001)
inline constexpr double StopSpeed = 0.5;  // units/s: slower than this counts as stopped
inline constexpr glm::vec2 StartPosition{22550, -5};
inline constexpr int LeadInCells = 10;

// Cells touch: a collider's width is the pitch, so no point of the strip lies between two cells.
inline constexpr float CellPitch = 240;
inline constexpr float CellHeight = 260;
// Half the visible window: the strip must reach past it on both sides.
inline constexpr float WindowHalfWidth = 1000;

inline constexpr StripPhysics Physics{StepSeconds, Mass, LinearDrag, StopSpeed};
inline constexpr double TravelPerForceUnit = Physics.TravelPerForceUnit();
inline constexpr double MinTravel = Physics.Travel(ForceBase + ForceSpread);
inline constexpr double MaxTravel = Physics.Travel(ForceBase - ForceSpread);
inline constexpr double MaxShortfall = Physics.MaxShortfall();

// Where the marker sits on the strip at the start, measured from cell 0's left edge: over the middle
// of the lead-in, shifted within one travel quantum so that the stop points (whole quanta of travel,
// minus a shortfall below MaxShortfall) keep the largest possible distance from every cell edge.
inline constexpr double MarkerAtStart =
    LeadInCells * CellPitch / 2 + MaxShortfall + (TravelPerForceUnit - MaxShortfall) / 2;

inline constexpr int FirstStopCell =
    static_cast<int>(StripPhysics::FloorOf((MarkerAtStart + MinTravel - MaxShortfall) / CellPitch));
inline constexpr int LastStopCell = static_cast<int>(StripPhysics::FloorOf((MarkerAtStart + MaxTravel) / CellPitch));
inline constexpr int CellCount =
    static_cast<int>(StripPhysics::FloorOf((MarkerAtStart + MaxTravel + WindowHalfWidth) / CellPitch)) + 1;

// The strip object's frame: its pivot is cell 0's left edge, and its parent (the track) is placed so
// that StartPosition puts the marker MarkerAtStart into the strip.
inline constexpr float TrackOffsetX = -static_cast<float>(StartPosition.x + MarkerAtStart);

static_assert(FirstStopCell >= LeadInCells, "the strip must stop over a filled cell");
static_assert(LastStopCell < CellCount, "the strip must never run out of cells");
static_assert(MaxShortfall < TravelPerForceUnit, "stop points must stay apart from cell edges");
inline constexpr double QuantaPerCell =
    static_cast<double>(static_cast<long long>(CellPitch / TravelPerForceUnit + 0.5));
static_assert(QuantaPerCell * TravelPerForceUnit - CellPitch < 1e-3 &&
                  CellPitch - QuantaPerCell * TravelPerForceUnit < 1e-3,
              "cell edges must fall on whole travel quanta");
static_assert(MarkerAtStart - WindowHalfWidth >= 0 && MarkerAtStart + WindowHalfWidth <= LeadInCells * CellPitch,
              "the lead-in must fill the window at the start");
static_assert(Physics.FirstStepTravel(ForceBase - ForceSpread) < StripPhysics::StepTravelLimit,
              "the first step must stay well under Box2D's speed cap");

}  // namespace StripLayout
