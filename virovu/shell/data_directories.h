#pragma once
// The data directory (current recording and its working files, named by
// path.tmp) and the database directory (patient database, from aktp.dat or
// the first line of path.dat), as determined at start.
//
// Directory names are kept as given: no upper-casing and no short names on a
// case-sensitive file system; file names inside them are resolved without
// regard to case when used.
#include <platform/files.h>

#include <string>

namespace virovu {

struct DataDirectories {
    std::string data_dir;     // no trailing '/'
    std::string database_dir; // no trailing '/'

    // A file of the data directory ("Virovu.Mem", "Forms.Mem", "do.mem", ...),
    // the existing file whatever its case, else the name as spelled.
    std::string data_file(const std::string& name) const;
};

// The set-up at start:
//  1. database directory: aktp.dat's token, else path.dat's first token, else
//     the working directory's "data" subdirectory when it exists, else the
//     working directory itself (then path.dat is written with it);
//  2. data directory: path.tmp's token, else a private folder of the
//     user's data home (then path.tmp is written with it; a folder there
//     that another user made or opened to others is refused);
//  3. the data directory is created with its missing parents; the working
//     directory is left as it was.
// `problem`, when given, receives the message to show when the default data
// directory was refused (another user's, or open to others); data_dir is
// then empty.
DataDirectories set_up_directories(const std::string& program_dir, const std::string& working_dir,
                                   std::string* problem = nullptr);

// Where the download image with the recording identity is looked for: a
// directory of this user alone (plat::private_temp_location), never the
// shared temporary directory. `path` empty and `problem` set when refused.
plat::PrivateDirectory download_image_directory();

// aktp.dat at exit: the database directory in use.
void write_database_choice(const std::string& program_dir, const DataDirectories& dirs);

} // namespace virovu
