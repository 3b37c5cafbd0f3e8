#include "manual_control/schematic/elements/pipes.h"

#include <bit>
#include <string_view>

#include "manual_control/schematic/sketch.h"

namespace {

/// The edges of a piece that its pipes reach from its centre.
enum Arm : unsigned { Right = 1, Left = 2, Up = 4, Down = 8 };

enum class EStyle { Solid, Dashed, Vent, Outlet, Stub };

struct SPiece {
  char key;
  int cells;
  /// One entry, or one for each orientation code.
  std::vector<unsigned> arms;
  std::string_view orientationCodes = {};
  EStyle style = EStyle::Solid;
};

const SPiece kPieces[] = {
    {'|', 2, {Up | Down}},
    {'!', 2, {Up | Down}, {}, EStyle::Dashed},
    {'@', 2, {Down}, {}, EStyle::Vent},
    {'~', 1, {Left | Right}},
    {'`', 2, {Left | Right}},
    {'=', 3, {Left | Right}},
    {'_', 4, {Left | Right}},
    {'/', 1, {Up | Down}},
    {'y', 2, {Up}, {}, EStyle::Outlet},
    {'r', 2, {Left}, {}, EStyle::Stub},
    {'[', 2, {Right}, {}, EStyle::Stub},
    {'.', 2, {Up}, {}, EStyle::Stub},
    {'*', 2, {Down}, {}, EStyle::Stub},
    {'c', 2, {Left | Right | Up | Down}},
    {'t', 2, {Up | Down | Right, Up | Down | Left, Left | Right | Up, Left | Right | Down}, "rlud"},
    {'k', 2, {Down | Right, Down | Left}, "rl"},
    {'e', 2, {Up | Right, Up | Left}, "rl"},
};

class PipePiece final : public CMCControl {
 public:
  explicit PipePiece(const SPiece& piece)
      : CMCControl(piece.key, {piece.cells * sketch::kCell, sketch::kCell}, element_menu::None), piece_(piece) {}

  bool IsPipe() const override { return true; }
  bool TakesParameter() const override { return !piece_.orientationCodes.empty(); }

  std::unique_ptr<CMCControl> Copy(QPoint position, char parameter) const override {
    auto copy = std::make_unique<PipePiece>(piece_);
    copy->SetPosition(position);
    if (const size_t found = piece_.orientationCodes.find(parameter); found != std::string_view::npos)
      copy->orientation_ = found;
    return copy;
  }

  QRectF GetPaintBounds() const override {
    return CMCControl::GetPaintBounds().adjusted(0, piece_.style == EStyle::Vent ? -sketch::kCell : 0, 0,
                                                 piece_.style == EStyle::Outlet ? sketch::kCell : 0);
  }

  void Draw(QPainter& painter) const override {
    const QRectF box = GetBounds();
    const QPointF centre = box.center();
    const unsigned arms = piece_.arms[orientation_];
    const auto reach = [&](Arm arm, QPointF edge) {
      if (arms & arm) sketch::DrawPipe(painter, {centre, edge}, piece_.style == EStyle::Dashed);
    };
    reach(Left, {box.left(), centre.y()});
    reach(Right, {box.right(), centre.y()});
    reach(Up, {centre.x(), box.top()});
    reach(Down, {centre.x(), box.bottom()});
    if (std::popcount(arms) > 2 || piece_.style == EStyle::Stub) sketch::DrawJunction(painter, centre);
    if (piece_.style == EStyle::Vent) sketch::DrawArrowHead(painter, centre, {0, -1});
    if (piece_.style == EStyle::Outlet) sketch::DrawArrowHead(painter, centre, {0, 1});
  }

 private:
  const SPiece& piece_;
  size_t orientation_ = 0;
};

}  // namespace

std::vector<std::unique_ptr<CMCControl>> MakePipePrototypes() {
  std::vector<std::unique_ptr<CMCControl>> prototypes;
  for (const SPiece& piece : kPieces) prototypes.push_back(std::make_unique<PipePiece>(piece));
  return prototypes;
}
