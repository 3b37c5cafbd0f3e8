#pragma once

#include <cstdint>
#include <memory>

#include "foundation/records/data_container.h"
#include "foundation/str.h"

class CFileSpec;
class CDFTModel;
template <class ID, class Model>
class TModelList;

/// What edits an identifier on screen; the identifier has it show a change that came from elsewhere.
class IModelIDEditor {
 public:
  virtual void Refresh() = 0;

 protected:
  ~IModelIDEditor() = default;
};

/// Names one kernel: a model file begins with it, a report type stores it for the model it fits with, and the library
/// finds models by it. The key is category, variant, geometry and the name, which compares without regard to case;
/// adsorptive and temperature are checked apart.
class CDFTModelID : public CDataContainer {
 public:
  enum ECategory : std::int16_t { ePoreSize = 0, eSurfaceEnergy = 1 };
  /// The file kind of an identifier that is no library entry, and of the two model files.
  enum EFileKind : std::uint32_t { eNoFile = 0, eSingleFile = 1, eDualFile = 2 };

  CDFTModelID() { CDFTModelID::SetDefaults(); }
  CDFTModelID(const CDFTModelID& other) : CDataContainer(other) { *this = other; }
  CDFTModelID(std::int16_t category, std::int16_t variant, std::int16_t geometry, double temperature,
              const CStr& adsorptive, const CStr& name, const CStr& title, const CStr& description);
  ~CDFTModelID() override = default;
  /// Copies the stored members; the file kind and the editor stay.
  CDFTModelID& operator=(const CDFTModelID& other);

  uint8_t GetVersion() const override { return 2; }
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  bool IsSameKind(const CDFTModelID& other) const;
  bool IsSameModel(const CDFTModelID& other) const;
  bool operator==(const CDFTModelID& other) const { return IsSameModel(other); }
  bool MatchesAdsorptive(const CStr& adsorptive) const { return adsorptive.EqualsNoCase(adsorptive_); }
  /// Within 2 K either way, the ends excluded.
  bool MatchesTemperature(double kelvin) const;

  std::int16_t GetCategory() const { return category_; }
  std::int16_t GetVariant() const { return variant_; }
  std::int16_t GetGeometry() const { return geometry_; }
  double GetTemperature() const { return temperature_; }
  const CStr& GetAdsorptive() const { return adsorptive_; }
  const CStr& GetName() const { return name_; }
  CStr GetTitle() const { return title_; }
  CStr GetDescription() const { return description_; }
  std::uint32_t GetFileKind() const { return fileKind_; }
  bool IsDualCapable() const { return fileKind_ == eDualFile; }

  // These refresh the editor after a change, and only then.
  void SetCategory(std::int16_t category);
  void SetTemperature(double kelvin);
  void SetAdsorptive(const CStr& adsorptive);

  // The selection editor sets these directly, and never refreshes itself through them.
  void SetVariant(std::int16_t variant) { variant_ = variant; }
  void SetGeometry(std::int16_t geometry) { geometry_ = geometry; }
  void SetName(const CStr& name) { name_ = name; }
  void SetTitle(const CStr& title) { title_ = title; }
  void SetDescription(const CStr& description) { description_ = description; }
  void SetFileKind(std::uint32_t kind) { fileKind_ = kind; }

  void SetEditor(IModelIDEditor* editor) { editor_ = editor; }
  IModelIDEditor* GetEditor() const { return editor_; }

  CStr GetCategoryText() const;

  /// The model of this identifier from the library, loaded afresh; null when there is no library, no such model or
  /// the file does not hold a sound one.
  std::shared_ptr<CDFTModel> FindModel() const;

  /// Makes the library of the models in the folder "models" of the home folder, in place of any earlier one, and has
  /// the main window's command show it. A missing folder is reported, and leaves the library empty.
  static void Init();

 private:
  void RefreshEditor() const;

  std::int16_t category_ = 0;
  std::int16_t variant_ = 0;
  std::int16_t geometry_ = 0;
  double temperature_ = 0;
  CStr adsorptive_;
  CStr name_;
  CStr title_;
  CStr description_;
  std::uint32_t fileKind_ = eNoFile;
  IModelIDEditor* editor_ = nullptr;
};

/// The texts of a category, variant or geometry code.
CStr DFTCategoryText(int code);
CStr DFTVariantText(int code);
CStr DFTGeometryText(int code);
