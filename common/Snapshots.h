#pragma once

#include <string>

// Compressed copies of the store files beside them in the preference folder. Nothing reads them
// back; they are the player's way to recover a save by hand.
namespace snapshots {

// The store file of snapshot index 0 to 7.
std::string storeFilePath(int index);

// Copies one store file into its snapshot form on the stores' writer thread, once the store texts
// handed over before are on disk (a pause and the exit wait for it). A missing store file or a
// failed compression leaves the snapshot file as it was.
void copyStoreFile(const std::string& storePath, const std::string& snapshotPath);

// "data0" to "data7".
void writeFull();
// "data_<step>_0" to "data_<step>_7", recording the step in "cur_savedoc_step"; nothing for step <= 0.
void writeSet(int step);

}  // namespace snapshots
