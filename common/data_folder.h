#pragma once

#include <QAnyStringView>
#include <QString>
#include <string_view>

namespace vornaxel {

// Where the program keeps what it writes (the settings file, cached banner pictures).
enum class DataPlace {
  BesideProgram,  // a portable copy: the build tree or an unpacked folder it may write
  PerUser,        // an installed copy, or one that cannot write its own folder
};

// What the program can tell about the folder it runs from.
struct ProgramSite {
  bool installedLayout = false;  // the folder is the bin folder of an install prefix
  bool folderWritable = false;
};

// An installed copy never writes into its prefix, not even when run as root.
DataPlace chooseDataPlace(const ProgramSite& site);

// True when `programDir` is `<prefix>/<binDir>` and `<prefix>/<dataDir>/applications` holds
// the program's desktop file: the layout `cmake --install` and the package leave behind,
// whatever the prefix.
bool isInstalledLayout(const QString& programDir, std::string_view binDir, std::string_view dataDir,
                       std::string_view applicationId);

// The folder for `place`, ending with the separator. The per-user folder is the application's
// data folder under the user's home; it is created when missing.
QString folderFor(DataPlace place);

// Why a file named `fileName` cannot be written into `folder` (as folderFor gives it), or an
// empty text when it can: the folder must be a folder this process may create files
// in, and the name free or taken by a regular file it may replace. Nothing is opened or created
// to find out, so a FIFO under the name never blocks.
QString whyFileCannotBeKept(const QString& folder, QAnyStringView fileName);

// The running program's data folder: decided once from its own folder and the build's
// install layout.
QString dataFolder();

// Where a person puts style files of their own: `styles/` in `dataFolder` (which ends with the
// separator), ending with the separator. Not created here.
QString styleFolderIn(const QString& dataFolder);
// The style folder of the running program's data folder.
QString styleFolder();

}  // namespace vornaxel
