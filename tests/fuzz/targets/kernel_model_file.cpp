// A kernel model file in the models folder: listed by the library, loaded, prepared for an isotherm and fitted to it,
// alone and paired with itself as a dual model.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "fuzz/fuzz_target.h"
#include "gasads_reports/kernels/fit_result.h"
#include "gasads_reports/kernels/kernel_fit.h"
#include "gasads_reports/kernels/model.h"
#include "gasads_reports/kernels/model_file.h"
#include "gasads_reports/kernels/model_list.h"
#include "support/environment.h"

namespace {

/// A film that thickens with the pressure until the pores of a width fill, in cm³ STP per m² of wall.
Bytes SmallKernel(std::int16_t category, std::int16_t geometry, int rows, int columns) {
  CDoubleArray pressures;
  CDoubleArray widths;
  for (int row = 0; row < rows; ++row) pressures.Add(0.01 + 0.98 * row / (rows - 1));
  for (int column = 0; column < columns; ++column) widths.Add(10 * std::pow(1.6, column));
  CDoubleMatrix kernel(rows, columns);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const double film = 0.2 + 0.3 * pressures[row];
      const double filled = widths[column] / 40;
      kernel(row, column) = pressures[row] > 1 - 8 / widths[column] ? filled : std::min(film, filled);
    }
  }
  const CDFTModelID id(category, 0, geometry, 77.35, L"N2", L"Small", L"A small kernel", L"");
  return KernelFileBytes(id, 0.0245, pressures, widths, kernel);
}

class KernelModelFile final : public test::FuzzTarget {
 public:
  KernelModelFile() {
    // A mesoporous isotherm with a step near 0.7, which every kernel pressure lies within.
    for (int i = 0; i <= 40; ++i) {
      const double x = 0.001 + 0.989 * i / 40;
      isotherm_.Add(CKQPoint(x, 50 * x / (0.01 + x) + 150 / (1 + std::exp(-(x - 0.7) / 0.04))));
    }
  }

 private:
  std::vector<Bytes> MakeSeeds() override {
    return {SmallKernel(CDFTModelID::ePoreSize, 1, 12, 8), SmallKernel(CDFTModelID::ePoreSize, 0, 6, 4),
            SmallKernel(CDFTModelID::eSurfaceEnergy, 0, 9, 6)};
  }

  bool Run(ByteSpan input) override {
    test::WriteFile(file_, input);
    const CDFTModelList library(file_.GetDirectory().Str());
    if (library.GetCount() != 1) return false;
    EXPECT_TRUE(library.GetDescription(0)->GetStatus().IsValid());

    std::shared_ptr<CDFTModel> model;
    std::shared_ptr<CDFTModel> twin;
    if (!library.LoadModel(*library.GetDescription(0), model).IsValid()) return false;
    library.LoadModel(*library.GetDescription(0), twin);
    if (!model->Prepare(isotherm_).IsValid() || !twin->Prepare(isotherm_).IsValid()) return false;

    bool fitted = false;
    for (const int smoothing : {0, 7}) {
      CDFTFitResult result(CDFTRegularization(smoothing), L"/hostile.SMP", L"hostile");
      result.SetModelID(model->GetID());
      result.SetMeasured(isotherm_);
      fitted = CDFTKernelFit(result, model.get(), CDFTRegularization(smoothing).GetValue()).IsOk() || fitted;
    }
    const CDFTDualModel dual(model, twin);
    if (dual.GetStatus().IsValid()) {
      CDFTFitResult result(CDFTRegularization(0), L"/hostile.SMP", L"hostile");
      result.SetSecondModel(twin->GetID(), L"twin");
      if (CDFTKernelFit(result, &dual, 0).IsOk()) result.SetMeasured(isotherm_, isotherm_);
    }
    return fitted;
  }

  const CFileSpec file_ = CFileSpec::InHome(L"models/hostile.DF2");
  PointTable isotherm_;
};

const bool kRegistered = test::RegisterFuzzTarget<KernelModelFile>("kernel_model_file");

}  // namespace
