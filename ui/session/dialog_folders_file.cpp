/*
 * Carries the dialogs' remembered folders between a DialogFolders object and an INI file. Both
 * directions share kKeys, which pairs a file kind with its key, so a kind missing there is neither
 * saved nor loaded. Renaming a key makes folders saved under the old one unreadable.
 */
#include "ui/session/dialog_folders_file.h"

#include "ui/session/ini_file.h"

#include <map>
#include <utility>

namespace gui {

namespace {

constexpr char kSection[] = "folders";

const std::pair<platform::FileKind, const char*> kKeys[] = {
    {platform::FileKind::Project, "project"},  {platform::FileKind::Pdf, "pdf"},
    {platform::FileKind::Dxf, "dxf"},          {platform::FileKind::MachineJob, "machine"},
    {platform::FileKind::Picture, "picture"},  {platform::FileKind::Jpeg, "jpeg"},
    {platform::FileKind::Model3D, "model3d"},  {platform::FileKind::Spreadsheet, "spreadsheet"},
};

}  // namespace

void loadDialogFolders(const std::filesystem::path& file, platform::DialogFolders& folders) {
    CIniFile::Records records;
    if (file.empty() || !CIniFile::load(file.string(), records))
        return;
    // Starting from the present folders keeps those of kinds the file does not mention.
    std::map<platform::FileKind, std::filesystem::path> remembered = folders.remembered();
    for (const CIniFile::IniRecord& record : records) {
        // The section line itself has an empty value, so it is skipped here along with
        // commented-out keys.
        if (record.commented != ' ' || record.section != kSection || record.value.empty())
            continue;
        for (const auto& [kind, key] : kKeys)
            if (record.key == key)
                remembered[kind] = record.value;
    }
    folders.restore(std::move(remembered));
}

bool saveDialogFolders(const std::filesystem::path& file, const platform::DialogFolders& folders) {
    if (file.empty())
        return false;
    CIniFile::Records records(1);
    // A record without a key is written as the "[folders]" line and must come first, because
    // loading assigns keys to the section line above them.
    records[0].section = kSection;
    for (const auto& [kind, key] : kKeys) {
        const auto found = folders.remembered().find(kind);
        if (found == folders.remembered().end())
            continue;
        CIniFile::IniRecord record;
        record.section = kSection;
        record.key = key;
        record.value = found->second.string();
        records.push_back(record);
    }
    return CIniFile::save(file.string(), records);
}

}  // namespace gui
