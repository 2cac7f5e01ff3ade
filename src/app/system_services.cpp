#include "app/system_services.h"

#include "app/qt_file_dialog.h"
#include "app/qt_pattern_dialogs.h"
#include "app/qt_save_prompt.h"
#include "app/qt_sheet_dialogs.h"

namespace tavimo {

WindowServices systemServices() {
    WindowServices services;
    services.random = std::make_unique<ClockRandomSource>();
    services.fileDialog = std::make_unique<QtFileDialog>();
    services.savePrompt = std::make_unique<QtSavePrompt>();
    services.link = std::make_unique<DeviceLink>();
    services.preferences = std::make_unique<Preferences>(Preferences::userStore());
    services.patternDialogs = std::make_unique<QtPatternDialogs>();
    services.sheetDialogs = std::make_unique<QtSheetDialogs>();
    return services;
}

}  // namespace tavimo
