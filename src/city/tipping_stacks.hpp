#pragma once
// Stacks of floors that tip over as one column. A stack that starts to tip turns about its pivot
// as if its floors were one body, gathering speed as its weight leans further out, so a tower
// falls like a tree rather than sliding apart floor by floor. It stays one column until one of
// its floors touches something that is not the column nor the floor it stands on, until it has
// turned far enough to slide off its pivot, or until what holds it up gives way; from then on
// each floor falls, lands and breaks on its own.

#include <cstdint>
#include <vector>

#include "base/controller.hpp"
#include "platform/core/math.hpp"

namespace platform {
struct Contact;
}

namespace city {

class FloorControl;

class TippingStacks final : public base::Controller<TippingStacks> {
 public:
  /// Turn, in degrees, at which a column slides off its pivot and its floors fall on their own.
  float _MostTurn = 75.0f;

  /// Starts `floors` (lowest first, all falling and still) turning as one column about `pivot`,
  /// about the world `axis`, at `spin` radians per second; `support` is the floor the column
  /// stands on (null on the ground). A floor already in a column stays in its own.
  void Tip(const std::vector<FloorControl*>& floors, const FloorControl* support, platform::Vec3 pivot,
           platform::Vec3 axis, float spin);
  /// `floor` touched something: a column it belongs to lets go unless it touched itself, or its
  /// lowest floor the floor it stands on.
  void Touched(const FloorControl& floor, const platform::Contact& contact);
  /// Whether `floor` is part of a column that is still turning.
  [[nodiscard]] bool IsTipping(const FloorControl& floor) const;

 protected:
  /// Turns every column on by the time of the frame and sets its floors moving along with it.
  void OnUpdate() override;

 private:
  struct Column {
    std::vector<FloorControl*> floors;
    /// Each floor's offset from the pivot and its rotation when the column started to turn.
    std::vector<platform::Vec3> arms;
    std::vector<platform::Quat> rotations;
    const FloorControl* support = nullptr;
    platform::Vec3 pivot{0.0f};
    platform::Vec3 axis{0.0f};
    /// The column's weight sits this far from the pivot: `lean` out toward the fall, `rise` up.
    float lean = 0.0f;
    float rise = 0.0f;
    /// Radians turned so far and radians per second.
    float turn = 0.0f;
    float spin = 0.0f;
  };

  /// Whether `column` still stands on its pivot as one piece.
  [[nodiscard]] bool Holds(const Column& column) const;
  /// Sets the floors of `column` moving to where the column will be after `step` seconds.
  static void Drive(const Column& column, float step);

  std::vector<Column> m_columns;
  // The frame the last column started in.
  std::uint64_t m_started = 0;
};

}  // namespace city
