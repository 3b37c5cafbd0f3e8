#include <gtest/gtest.h>

#include <QWidget>

#include "manual_control/schematic/elements/mc_ctrl_h_ext_servo_valve.h"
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

}  // namespace
