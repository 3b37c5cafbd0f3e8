#pragma once

#include <cstdint>

/// What an object intends to do with a file. The other users of the file may refuse a mode.
enum class EAccessMode : std::int32_t {
  None = 0,       ///< Not bound to a file.
  Use = 1,        ///< Default files, and every registration under a subset's own key.
  Passive = 2,    ///< Registered, but never asked and never notified.
  Read = 3,       ///< Read only.
  Edit = 4,       ///< Edit and save; one such user to a file.
  Run = 5,        ///< A running analysis, which saves its own parts beside an editor.
  Exclusive = 8,  ///< Rewrites the whole document while no editor holds it.
  Scratch = 10,   ///< Editable in memory, but never saved to its own file.
  Update = 11,    ///< Editable and saved, without keeping other editors out.
  Inspect = 512,  ///< Read only, without asking anything of the other users.
};

/// How a file that is not open yet is opened.
enum class EOpenType : std::int32_t {
  ReadOnly = 1,
  Create = 2,     ///< Read and write; a missing file is prepared in memory and made by the first write.
  Protected = 3,  ///< Read only, because the file or its folder cannot be written.
  Existing = 4,   ///< Read and write; a missing file is an error.
  Listing = 5,    ///< Read only and without messages: a folder listing wants the file's own attributes.
  Directory = 6,  ///< Read only, and nothing read but the directory: which entries the file holds.
};
