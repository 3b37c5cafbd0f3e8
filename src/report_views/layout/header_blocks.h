#pragma once

#include <QString>
#include <vector>

#include "report_views/layout/report_block.h"

class CReportHeaderData;

/// A header item as the blocks that stand one below the other at the top of a page, gaps and rules included.
std::vector<std::unique_ptr<ReportBlock>> MakeHeaderBlocks(const CReportHeaderData& header, double width);

/// What tells a loose sheet's report from others: the header's first line of information, usually the sample.
QString GetRunningHead(const CReportHeaderData& header);
