#pragma once
// The casino strip's physical layout. Unlike the roulette, whose stop cell varies with the push, the
// casino's result is decided before the strip moves and written into cell 33, so every one of the
// 260 possible pushes must stop the strip with the pointer over that very cell. The mass is derived
// from the closed form of the travel (StripPhysics) so that the middle of the range of stops falls
// on the middle of the result cell; the asserts below prove the whole range stays inside it.
#include <glm/vec2.hpp>

#include "cases/StripPhysics.h"

namespace CasinoStripLayout {

// The push is F = r + ForceBase with r drawn from [ForceLow, ForceHigh): -12630 .. -12371.
inline constexpr int ForceBase = -12500;
inline constexpr int ForceLow = -130;
inline constexpr int ForceHigh = 130;
inline constexpr int StrongestForce = ForceBase + ForceLow;
inline constexpr int WeakestForce = ForceBase + ForceHigh - 1;

inline constexpr int ResultCell = 33;
// Cells 0-7 are left plain at rest; they fill the window before the first push.
inline constexpr int PlainCells = 8;
inline constexpr int CellCount = 40;
// Cells touch: a collider's width is the pitch, so no point of the strip lies between two cells.
inline constexpr float CellPitch = 250;
inline constexpr float CellHeight = 190;
inline constexpr float WindowHalfWidth = PlainCells * CellPitch / 2;
// Where the pointer stands on the strip at rest, measured from cell 0's left edge: the middle of the
// plain cells.
inline constexpr double MarkerAtStart = WindowHalfWidth;
// The strip object's pivot is cell 0's left edge, placed against the window's centre.
inline constexpr glm::vec2 StartPosition{static_cast<float>(-MarkerAtStart), 0};

inline constexpr double StepSeconds = 0.02;
inline constexpr float LinearDrag = 2.0f;
inline constexpr double StopSpeed = 0.5;
inline constexpr double ResultCentre = (ResultCell + 0.5) * CellPitch;
// Travel per unit of force that puts the middle of [weakest stop, strongest stop] on ResultCentre.
inline constexpr double WantedTravelPerForceUnit =
    (2 * (ResultCentre - MarkerAtStart) + StopSpeed / LinearDrag) / -(StrongestForce + WeakestForce);
inline constexpr float Mass = static_cast<float>(StepSeconds / (WantedTravelPerForceUnit * LinearDrag));
// Everything below uses the mass as the body gets it, in single precision.
inline constexpr StripPhysics Physics{StepSeconds, Mass, LinearDrag, StopSpeed};

inline constexpr double NearestStop = Physics.NearestStop(MarkerAtStart, WeakestForce);
inline constexpr double FarthestStop = Physics.FarthestStop(MarkerAtStart, StrongestForce);
inline constexpr double ResultCellLeft = ResultCell * static_cast<double>(CellPitch);
inline constexpr double ResultCellRight = ResultCellLeft + CellPitch;
// The closest any stop comes to an edge of the result cell.
inline constexpr double EdgeMargin = NearestStop - ResultCellLeft < ResultCellRight - FarthestStop
                                         ? NearestStop - ResultCellLeft
                                         : ResultCellRight - FarthestStop;

static_assert(ResultCell >= PlainCells && ResultCell < CellCount, "the result cell is a labelled cell of the strip");
static_assert(EdgeMargin > CellPitch / 8, "every push stops well inside the result cell");
static_assert(FarthestStop + WindowHalfWidth <= CellCount * static_cast<double>(CellPitch),
              "the strip reaches past the window where it stops");
static_assert(Physics.FirstStepTravel(StrongestForce) < StripPhysics::StepTravelLimit,
              "the first step must stay well under Box2D's speed cap");

}  // namespace CasinoStripLayout
