/*
 * Runs installFiles on the jthread, with the thread's stop token put into `how`. The release store
 * of done_ publishes result_ to the acquire load in done().
 */
#include "mods/install_job.h"

#include <utility>

InstallJob::InstallJob(std::vector<std::string> files, std::filesystem::path modsDir, PackUnpacking how)
    : thread_([this, files = std::move(files), modsDir = std::move(modsDir),
               how = std::move(how)](std::stop_token stop) mutable {
          how.stop = stop;
          result_ = installFiles(files, modsDir, how);
          done_.store(true, std::memory_order_release);
      }) {}
