#pragma once
// The screens' tests of other folders include the fault tests of the Save by
// this name.
#include "screen/SaveFaults.h"
