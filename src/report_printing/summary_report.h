// The class summary: for every student of the open set, on continuous
// paper, the comments chosen, the grades and averages and the additional
// comments; one form feed at the end.
#pragma once

#include "report_printing/report_page.h"
#include "shell/program.h"

namespace mrv {

PageOutcome printSummary(Program& program);

}  // namespace mrv
