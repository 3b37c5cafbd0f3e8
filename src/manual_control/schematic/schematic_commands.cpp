#include "manual_control/schematic/schematic_commands.h"

#include "ui_framework/menus/menu_template.h"

namespace {

using menu::Item;
using menu::Separator;

const menu::Entry kOpen = Item(command::OpenValve, L"&Open");
const menu::Entry kClose = Item(command::CloseValve, L"&Close");
const menu::Entry kPulse = Item(command::PulseValve, L"&Pulse", L"P");
const menu::Entry kOpenGroup = Item(command::OpenValveGroup, L"Open on &All Ports");
const menu::Entry kCloseGroup = Item(command::CloseValveGroup, L"Close on A&ll Ports");

const menu::Template kValveMenu{element_menu::Valve, {kOpen, kClose, kPulse}};
const menu::Template kValveWithoutPulseMenu{element_menu::ValveWithoutPulse, {kOpen, kClose}};

const menu::Template kValveGroupMenu{element_menu::ValveGroup,
                                     {kOpen, kClose, kPulse, Separator(), kOpenGroup, kCloseGroup}};
const menu::Template kValveGroupWithoutPulseMenu{element_menu::ValveGroupWithoutPulse,
                                                 {kOpen, kClose, Separator(), kOpenGroup, kCloseGroup}};

const menu::Template kServoMenu{element_menu::Servo,
                                {Item(command::SetServo, L"Set &Target..."), Item(command::StopServo, L"&Stop"),
                                 Item(command::CloseServo, L"&Close")}};

const menu::Entry kRaise = Item(command::RaiseElevator, L"&Raise", L"Ctrl+Up");
const menu::Entry kLower = Item(command::LowerElevator, L"&Lower", L"Ctrl+Down");
const menu::Entry kStop = Item(command::StopElevator, L"&Stop");

const menu::Template kElevatorMenu{
    element_menu::Elevator,
    {kRaise, kLower, kStop, Separator(), Item(command::FurnaceSettings, L"&Furnace Settings...")}};
const menu::Template kElevatorWithoutFurnaceMenu{element_menu::ElevatorWithoutFurnace, {kRaise, kLower, kStop}};

const menu::Template kMassFlowMenu{
    element_menu::MassFlow,
    {Item(command::SetMassFlow, L"&Set Flow..."), Item(command::ZeroMassFlow, L"&Zero Flow"), Separator(),
     Item(command::SetAllMassFlows, L"Set &All Flows..."), Item(command::ZeroAllMassFlows, L"Zero A&ll Flows")}};

}  // namespace
