// The class summary: for every student of the open set, on continuous
// paper, the comments chosen, the grades and averages and the additional
// comments; one form feed at the end.
#pragma once

#include "printing/report_page.h"
#include "shell/program.h"

namespace mrv {

PageOutcome printSummary(Program& program);

// The report menu's summary key: the printer-ready prompt, the summary,
// then the report menu again.
ScreenId PrintSummaryScreen(Program& program);

}  // namespace mrv
