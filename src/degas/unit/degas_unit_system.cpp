#include "degas/unit/degas_unit_system.h"

#include "degas/startup/inst_init_529.h"

CDegasUnitSystemBase::CDegasUnitSystemBase(std::shared_ptr<CInstInit529> initialiser,
                                           std::shared_ptr<CInstConfig529> config)
    : CInstrumentSystemBase(initialiser, config), initialiser_(*initialiser), config_(std::move(config)) {}

CDegasUnitSystemBase::~CDegasUnitSystemBase() = default;
