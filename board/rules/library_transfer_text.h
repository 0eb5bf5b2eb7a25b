#pragma once
// What an import or an export did, in the program's words (Japanese, as
// UTF-8): the list window shows them, the command line prints them.
#include <string>

#include "library_transfer.h"

std::string ImportMessage(const ImportResult& result);
std::string ExportMessage(const ExportResult& result);
