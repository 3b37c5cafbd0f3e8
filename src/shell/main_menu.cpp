#include "shell/commands.h"
#include "ui_framework/menus/menu_template.h"

namespace {

using namespace menu;

// Each unit adds its own menu after the first. Window and Help stay the last two: the list of windows is appended to
// the one, and the site's own entries go before the last item of the other.
const Template kMainMenu{
    kMainMenuId,
    {
        Popup(L"&File",
              {
                  Item(command::NewDocument, L"&New Sample", L"Ctrl+N"),
                  Item(command::NewGasAdsSample, L"New &Gas-Adsorption Sample"),
                  Item(command::Open, L"&Open...", L"Ctrl+O"),
                  Separator(),
                  Item(command::Save, L"&Save", L"Ctrl+S"),
                  Item(command::SaveAs, L"Save &As...", L"Ctrl+Shift+S"),
                  Item(command::SaveAll, L"Sa&ve All"),
                  Separator(),
                  Item(command::CloseDocument, L"&Close", L"Ctrl+W"),
                  Item(command::CloseAllDocuments, L"Close A&ll"),
                  Separator(),
                  Item(command::ListFiles, L"List &Files..."),
                  Item(command::Export, L"&Export..."),
                  Item(command::ExportThicknessCurve, L"Export &Thickness Curve..."),
                  Item(command::ConvertFiles, L"Conve&rt Old Data Files..."),
                  Separator(),
                  Item(command::Exit, L"E&xit", L"Ctrl+Q"),
              }),
        Popup(L"&Reports",
              {
                  Item(command::Report, L"&Start Report...", L"Ctrl+R"),
                  Item(command::HeatOfAdsorption, L"&Heat of Adsorption..."),
                  Item(command::KernelModels, L"&Kernel Models..."),
                  Separator(),
                  Item(command::OpenReport, L"&Open Report..."),
                  Item(command::CloseAllReports, L"&Close All Reports"),
              }),
        Popup(L"&Options",
              {
                  Popup(L"&Presentation",
                        {
                            Item(command::BasicUser, L"&Basic"),
                            Item(command::AdvancedUser, L"&Advanced"),
                            Item(command::RestrictedUser, L"&Restricted..."),
                            Separator(),
                            Item(command::ShowDegasConditions, L"Show &Degas Conditions"),
                            Item(command::WarnIfNoShield, L"&Warn If No Shield"),
                        }),
                  Item(command::ToggleUserType, L"&Advanced Presentation", L"Ctrl+Shift+A"),
                  Item(command::DefaultMethod, L"&Default Method..."),
                  Item(command::SampleNaming, L"Sample &Naming..."),
                  Item(command::ActiveMetals, L"Active &Metals..."),
                  Item(command::Units, L"&Units..."),
                  Separator(),
                  Item(command::GridSettings, L"&Graph Grid Lines..."),
                  Item(command::FillHistograms, L"&Filled Histograms"),
                  Item(command::ThermalTranspiration, L"Allow &Transpiration Correction in Live Graphs"),
                  Separator(),
                  Item(command::ServiceMode, L"&Service Mode"),
                  Item(command::DumpState, L"&Write State to Error Output"),
              }),
        Popup(L"&Window",
              {
                  Item(command::CascadeWindows, L"&Cascade"),
                  Item(command::TileWindows, L"&Tile"),
                  Item(command::ShowMessages, L"Message &Log"),
              }),
        Popup(L"&Help",
              {
                  Item(command::Help, L"Operator's &Manual", L"F1"),
                  Item(command::ManualPages, L"Manual &Pages"),
                  Item(command::OpenLink, L"&Link"),
                  Item(command::About, L"&About..."),
              }),
    }};

}  // namespace
