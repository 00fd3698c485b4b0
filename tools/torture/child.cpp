// Qt's words over the engine's child process.
#include "torture/child.h"

namespace ksw::tools {

// The inner lambda holds `work` by reference, so the caller's function must outlive its use there.
Child::Child(const std::function<void(const Say&)>& work)
    : process_([&work](const Tell& tell) {
          work([&tell](const QStringList& words) {
              Words encoded;
              // Words cross as UTF-8, which listen() turns back.
              for (const QString& word : words)
                  encoded.push_back(word.toStdString());
              tell(encoded);
          });
      }) {}

std::vector<QStringList> Child::listen() {
    std::vector<QStringList> lines;
    for (const Words& words : process_.listen()) {
        // Added before its words are read, so a line without words still arrives, as an empty
        // list.
        QStringList& line = lines.emplace_back();
        for (const std::string& word : words)
            line << QString::fromStdString(word);
    }
    return lines;
}

} // namespace ksw::tools
