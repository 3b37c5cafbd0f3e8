#include "python_reports/chemisorption/udr_ligar_state.h"

#include "texts/python_reports.h"

SUDRLigarConfig::SUDRLigarConfig() { title = text::ChemUserReportDefaultTitle; }
