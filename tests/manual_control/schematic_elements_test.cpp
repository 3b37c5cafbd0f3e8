#include <gtest/gtest.h>

#include <QWidget>

#include "manual_control/schematic/elements/mc_ctrl_h_ext_servo_valve.h"
#include "manual_control/schematic/elements/pipes.h"
#include "manual_control/schematic/manual_control_view_graph.h"
#include "manual_control/schematic/schematic_commands.h"

namespace {

class ExtendedServo final : public CMCCtrlHExtServoValve {
 public:
  explicit ExtendedServo(ETargetType targetType) : CMCCtrlHExtServoValve('D', targetType) { SetTarget(123.4); }

  std::string actions;

 private:
  std::unique_ptr<CMCCtrlBitmap> Clone() const override { return CloneOf(*this); }
  void EditTarget(QWidget&) override { actions += "edit "; }
  void ApplyTarget(int, double) override { actions += "apply "; }
  void StopServo() override { actions += "stop "; }
  void CloseServo() override { actions += "close "; }
};

TEST(ExtendedServoValve, ShowsItsTargetOrItsOpeningWhileItRuns) {
  ExtendedServo fine(ExtendedServo::ETargetType::Fine);
  ExtendedServo coarse(ExtendedServo::ETargetType::Coarse);
  EXPECT_TRUE(fine.GetLabel().isEmpty());
  EXPECT_GT(fine.GetPaintBounds().bottom(), coarse.GetPaintBounds().bottom());

  fine.SetFrame(ExtendedServo::RunningInMode0);
  coarse.SetFrame(ExtendedServo::RunningInMode1);
  EXPECT_EQ(fine.GetLabel().toStdString(), "123.4 mmHg");
  EXPECT_EQ(coarse.GetLabel().toStdString(), "123 mmHg");
  fine.SetShowTarget(false);
  EXPECT_EQ(fine.GetLabel().toStdString(), "10.0 %");
}

TEST(ExtendedServoValve, LeavesTheQuestionForATargetToItsInstrument) {
  QWidget view;
  ExtendedServo servo(ExtendedServo::ETargetType::Fine);
  servo.Activate(view);
  servo.SetFrame(ExtendedServo::RunningInMode0);
  servo.Activate(view);
  servo.ActuateMenu(command::SetServo, view);
  EXPECT_EQ(servo.actions, "edit stop edit ");
}

class Marker final : public CMCCtrlBitmap {
 public:
  explicit Marker(char key) : CMCCtrlBitmap(key, {8, 8}) {}
  void Draw(QPainter&) const override {}

 private:
  std::unique_ptr<CMCCtrlBitmap> Clone() const override { return CloneOf(*this); }
};

/// A drawing in which several elements share a key and a group index.
class Drawing final : public CManualControlViewGraph {
 public:
  Drawing() : CManualControlViewGraph(nullptr, {0, 0, 120, 24}) {
    Prototypes prototypes = MakePipePrototypes();
    prototypes.push_back(std::make_unique<Marker>('M'));
    prototypes.push_back(std::make_unique<Marker>('N'));
    constexpr std::string_view kRows[] = {"M1~M1~Mz~MZ~M+~N1", "M~~M0~MxM"};
    BuildFromLayout(kRows, prototypes);
  }
};

TEST(SchematicDrawing, FindsTheFirstElementOfAGroupByItsKey) {
  const Drawing drawing;
  ASSERT_EQ(drawing.GetElementCount(), 17);
  const auto placed = [&](char key, int group) {
    const CMCCtrlBitmap* element = drawing.FindInGroup<CMCCtrlBitmap>(key, group);
    return element ? element->GetPosition() : QPoint(-1, -1);
  };
  EXPECT_EQ(placed('M', 1), QPoint(0, 0));
  EXPECT_EQ(placed('M', 35), QPoint(48, 0));  // 'z' and 'Z' both number 35.
  EXPECT_EQ(placed('M', 0), QPoint(24, 8));
  EXPECT_EQ(placed('M', 33), QPoint(48, 8));
  EXPECT_EQ(placed('M', -1), QPoint(96, 0));  // '+' numbers nothing, and nor does a missing parameter.
  EXPECT_EQ(placed('N', 1), QPoint(120, 0));
  EXPECT_EQ(placed('M', 2), QPoint(-1, -1));
  EXPECT_EQ(placed('Q', 1), QPoint(-1, -1));
  EXPECT_EQ(drawing.FindInGroup<CMCCtrlHExtServoValve>('M', 1), nullptr);
  EXPECT_NE(drawing.FindInGroup('~', -1), nullptr);
}

}  // namespace
