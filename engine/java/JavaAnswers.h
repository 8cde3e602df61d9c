#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <string>

#include "engine/java/JavaCalls.h"

namespace engine {

// The desktop's stand-in for the app's Java side: a table of our own answers by class, method
// name and signature. A method without an answer is missing, as on a phone whose Java side lacks
// it; tests change the table or empty it. The stores' writer thread calls it too (the snapshots'
// compression), so the table is locked; an answer runs outside the lock.
class JavaAnswers : public JavaCalls {
 public:
  // Must give a value of the signature's result kind (monostate for void).
  using Answer = std::function<JavaValue(std::span<const JavaArg> args)>;

  void set(const JavaMethod& method, Answer answer);
  void remove(const JavaMethod& method);
  void clear();
  bool has(const JavaMethod& method) const;

 protected:
  JavaResult<JavaValue> invoke(const JavaMethod& method, const JavaSignature& signature,
                               std::span<const JavaArg> args) override;

 private:
  static std::string keyOf(const JavaMethod& method);

  mutable std::mutex mutex_;
  std::map<std::string, Answer> answers_;
};

}  // namespace engine
