// Every screen of the program by its id. The screen of ScreenId::Foo is the
// function FooScreen, so either name finds the other.
#pragma once

#include "shell/program.h"

namespace mrv {

const ScreenTable& screenTable();

}  // namespace mrv
