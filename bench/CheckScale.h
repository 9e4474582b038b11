#pragma once

#include <QString>

#include <vector>

// `quorvane check` over a folder of `clauses` English clauses of about ten
// words, each with an expected parse (one in ten not the one it gives): the
// time of each of `repeats` runs of the check's own work, in ms. `summary`
// gets the check's last line, to show what was checked.
std::vector<double> timeCheck(int clauses, int repeats, QString* summary);
