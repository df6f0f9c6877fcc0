#pragma once
#include "office/OfficeObjectModel.h"

namespace office::automation {

// Our office engine's applications, which read the documents themselves.
office::Ref<office::IWordApplication> CreateWordApplication();
office::Ref<office::IExcelApplication> CreateExcelApplication();
office::Ref<office::IPptApplication> CreatePowerPointApplication();

}  // namespace office::automation
