#pragma once

// What a viewer fills and reads for its own rendering. Nothing here is drawn or saved.

#include "com/com_class.h"

namespace vellumar {

extern const ClassOf<IVQNToolbar> kToolbar;
extern const ClassOf<IVQNToolbarControls> kToolbarControls;
extern const ClassOf<IVQNToolbarButtonControl> kToolbarButtonControl;
extern const ClassOf<IVQNToolbarLabelControl> kToolbarLabelControl;
extern const ClassOf<IVQNToolbarTextBoxControl> kToolbarTextBoxControl;
extern const ClassOf<IVQNToolbarComboBoxControl> kToolbarComboBoxControl;
extern const ClassOf<IVQNToolbarSeparatorControl> kToolbarSeparatorControl;
extern const ClassOf<IQNGridContent> kQNGridContent;

}  // namespace vellumar
