#include <limits>

#include "degas/status/oper_dsg_src.h"
#include "degas/unit/inst_config_529.h"
#include "support/environment.h"

namespace {

/// Writes down what it hears, one line each.
struct RecordingSink final : COperDSGSnk {
  void OnConfigurationStamp(std::uint16_t stamp) override { heard.push_back("stamp " + std::to_string(stamp)); }
  void OnPortStatus(std::uint32_t port, EDSGStep step, const CStr& text) override {
    heard.push_back("port " + std::to_string(port) + " step " + std::to_string(static_cast<int>(step)));
    texts.push_back(text);
    if (leaveOnPort) Unregister();
  }
  void OnPortMessage(std::uint32_t port, const CStr& name) override {
    heard.push_back("name " + std::to_string(port) + " " + name.ToQString().toStdString());
  }
  void OnOutgasRate(float rate) override { heard.push_back("rate " + std::to_string(rate)); }
  void OnAnyChange() override { heard.push_back("change"); }
  void OnPortNote(std::uint32_t port, const CStr& note) override {
    heard.push_back("note " + std::to_string(port) + " " + note.ToQString().toStdString());
  }

  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
  std::vector<CStr> texts;
  bool leaveOnPort = false;
};

class DegasStatusSource : public testing::Test {
 protected:
  test::Environment environment;
  std::shared_ptr<CInstConfig529> config = CreateConfig529(1);
  SDSGUnitStatus status;
  COperDSGSrc source{status, config};
};

TEST_F(DegasStatusSource, ANewSinkHearsTheWholeStateAndUnchangedStatusesNothing) {
  source.SetPendingOutgasRate(0.5f);
  RecordingSink sink;
  sink.Register(&source);
  const auto heard = sink.Take();
  ASSERT_EQ(heard.size(), 15u);
  EXPECT_EQ(heard[0], "port 0 step 0");
  EXPECT_EQ(heard[6], "name 0 ");
  EXPECT_EQ(heard[12], "stamp 0");
  EXPECT_EQ(heard[13], "rate 0.500000");
  EXPECT_EQ(heard[14], "change");
  // Every port has its text from the first status on, so an idle port is not announced again.
  EXPECT_FALSE(sink.texts[0].IsEmpty());
  source.Update(status);
  EXPECT_EQ(sink.Take(), (std::vector<std::string>{"rate 0.500000", "change"}));
  source.Update(status);
  EXPECT_TRUE(sink.Take().empty());
}

TEST_F(DegasStatusSource, TellsWhatChangedInTheOrderOfTheItems) {
  source.Update(status);
  RecordingSink sink;
  sink.Register(&source);
  sink.Take();

  status.ports[3].values[2] = 7;
  source.SetPortName(2, L"a.SMP");
  status.configStamp = 8;
  source.SetPendingOutgasRate(0.25f);
  source.Update(status);
  EXPECT_EQ(sink.Take(),
            (std::vector<std::string>{"port 3 step 0", "name 2 a.SMP", "stamp 8", "rate 0.250000", "change"}));

  status.ports[1].step = EDSGStep::Soaking;
  source.Update(status);
  EXPECT_EQ(sink.Take(), (std::vector<std::string>{"port 1 step 14", "change"}));
  EXPECT_NE(sink.texts.back(), sink.texts.front());
}

TEST_F(DegasStatusSource, ComparesAPortsValuesAsTheUnitSentThem) {
  // A NaN that the unit sends again, a thermocouple out of its range, is no news; a zero that changes its sign is.
  status.ports[2].values[1] = std::numeric_limits<float>::quiet_NaN();
  source.Update(status);
  RecordingSink sink;
  sink.Register(&source);
  sink.Take();
  source.Update(status);
  source.Update(status);
  EXPECT_TRUE(sink.Take().empty());

  status.ports[4].values[0] = -0.0F;
  source.Update(status);
  EXPECT_EQ(sink.Take(), (std::vector<std::string>{"port 4 step 0", "change"}));
}

TEST_F(DegasStatusSource, APortsNoteComesWithTheNextUpdateOnceAndNeverAnnouncesTheIdlePortAgain) {
  // An idle port announced again would be freed, also one that has just been started.
  source.Update(status);
  RecordingSink sink;
  sink.Register(&source);
  sink.Take();
  source.SetPortNote(2, L"Held");
  EXPECT_TRUE(sink.Take().empty());
  source.Update(status);
  EXPECT_EQ(sink.Take(), (std::vector<std::string>{"note 2 Held"}));
  source.SetPortNote(2, L"Held");
  source.Update(status);
  EXPECT_TRUE(sink.Take().empty()) << "an unchanged note is no news";

  // A sink that comes later hears the note after the rest of the state; a note taken back is heard as empty.
  RecordingSink late;
  late.Register(&source);
  const std::vector<std::string> heard = late.Take();
  ASSERT_EQ(heard.size(), 16u);
  EXPECT_EQ(heard.back(), "note 2 Held");
  source.SetPortNote(2, {});
  source.Update(status);
  EXPECT_EQ(sink.Take(), (std::vector<std::string>{"note 2 "}));
}

TEST_F(DegasStatusSource, ASinkThatLeavesDuringDeliveryDoesNotKeepTheOthersFromHearing) {
  source.Update(status);
  RecordingSink leaving;
  RecordingSink staying;
  leaving.Register(&source);
  staying.Register(&source);
  leaving.Take();
  staying.Take();
  leaving.leaveOnPort = true;
  status.ports[0].step = EDSGStep::Starting;
  source.Update(status);
  EXPECT_EQ(leaving.Take(), (std::vector<std::string>{"port 0 step 7"}));
  EXPECT_EQ(staying.Take(), (std::vector<std::string>{"port 0 step 7", "change"}));
  EXPECT_EQ(leaving.GetSource(), nullptr);
}

}  // namespace
