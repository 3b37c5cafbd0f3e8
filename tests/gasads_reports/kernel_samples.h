#pragma once

#include <cmath>
#include <filesystem>

#include "gas_report_samples.h"
#include "gasads_reports/kernels/model.h"
#include "gasads_reports/kernels/model_id.h"
#include "platform/encoding.h"
#include "platform/home_folder.h"
#include "shell/defaults.h"

namespace test {

/// The shipped kernels in the home folder, and one microporous solid measured on them: slits of 6 to 12 Å whose areas
/// rise and fall like a triangle, its isotherm taken at a kernel's pressures.
class KernelSamples : public GasReportSamples {
 protected:
  KernelSamples() {
    std::filesystem::copy(ToUtf8(ShippedDataFolder()) + "home/models", ToUtf8(HomeFolder()) + "models");
    CDFTModelID::Init();
  }

  static double Area(double w) { return w < 6 || w > 12 ? 0 : 100 * (1 - std::abs(w - 9) / 3); }

  static std::vector<std::pair<double, double>> Isotherm(const CDFTModelID& id) {
    const std::shared_ptr<CDFTModel> model = id.FindModel();
    std::vector<std::pair<double, double>> points;
    for (int row = 0; row < model->GetPressureCount(); ++row) {
      double q = 0;
      for (int column = 0; column < model->GetWidthCount(); ++column)
        q += Area(model->GetWidth(column)) * model->GetKernel()(row, column);
      points.emplace_back(model->GetPressure(row), q);
    }
    return points;
  }

  /// The step kernel of slits of a gas at a temperature.
  static CDFTModelID Step(const wchar_t* gas, double temperature) {
    return CDFTModelID(0, 0, 0, temperature, gas, CStr(gas) + L" HK slit", L"", L"");
  }
};

}  // namespace test
