// The part of fbModule that remembers requests and lab passes. Each account has a log of its own.

#include <algorithm>

#include "game/shell/database.h"
#include "game/shell/time_stamps.h"
#include "game/social/social_facade.h"
#include "game/social/social_prefs.h"

namespace game {
namespace {

constexpr char kPassSeparator = '|';

// When the newest request of that kind was logged, if there is one.
std::optional<double> lastRequest(const std::string& friendId, const char* kind) {
  // The highest id is the newest row, because the inserts leave id out and SQLite then gives the
  // next one up.
  const std::vector<SqlRow> rows = database().query(
      "SELECT reqTimeStamp FROM facebookReqData WHERE meId = ? AND fbId = ? AND data = ? "
      "ORDER BY id DESC LIMIT 1",
      {fbModule::me, friendId, kind});
  if (rows.empty()) return {};
  return rows[0][0].asDouble();
}

// Strict: with since 1000 and hours 3600, time 4600 still waits and 4601 does not. Both values
// must be in seconds, as currentFbTimestamp is.
bool waitIsOver(double since) { return fbModule::currentFbTimestamp > since + fbModule::hours; }

bool mayRepeat(const std::string& friendId, const char* kind) {
  const std::optional<double> last = lastRequest(friendId, kind);
  // A friend with no logged request of this kind may be asked at once.
  return !last || waitIsOver(*last);
}

void countPass(const std::string& sender) {
  const std::string senders = prefs::tickets.get();
  // Senders are joined as "a|b|c", with no check for repeats, so two passes from one friend count
  // as two.
  prefs::tickets.set(senders.empty() ? sender : senders + kPassSeparator + sender);
}

void logPass(const std::string& sender, const SqlValue& time) {
  database().execute("INSERT INTO facebookReqData (meId, fbId, data, reqTimeStamp) VALUES (?, ?, ?, ?)",
                     {fbModule::me, sender, fbModule::kPassAccepted, time});
}

}  // namespace

void fbModule::createRequestLog() {
  database().execute(
      "CREATE TABLE IF NOT EXISTS facebookReqData (id INTEGER PRIMARY KEY NOT NULL UNIQUE DEFAULT 0, "
      "meId VARCHAR, fbId VARCHAR, data VARCHAR, reqTimeStamp DOUBLE)");
}

void fbModule::FacebookFriendsData::set(std::string_view score, std::string friendId,
                                        std::string friendName) {
  // Text that is not a number gives level 0.
  level = parseInt(score).value_or(0);
  id = std::move(friendId);
  name = std::move(friendName);
  canSendLife = mayRepeat(id, kEnergySent);
  canAskForLife = mayRepeat(id, kEnergyAsked);
  // Passes have no waiting time: one logged row blocks the friend for as long as it stays in the
  // table.
  canSendTicket = !lastRequest(id, kPassAccepted);
}

// The lookups read the member friendUid because the parameter has been moved from, so friendUid
// must stay declared before the flags. With no invite logged the wait counts from time 0, so
// currentFbTimestamp must already be greater than hours.
fbModule::FriendsData::FriendsData(std::string uid, std::string name, bool appInstalled)
    : friendUid(std::move(uid)),
      friendName(std::move(name)),
      canInviteFriend(waitIsOver(lastRequest(friendUid, kInvite).value_or(0))),
      canSendTicket(!lastRequest(friendUid, kPassAccepted)),
      isAppInstalled(appInstalled) {}

void fbModule::Life::acceptRequest() const {
  countPass(sender_uid);
  // Every accepted request is counted, but only a pass for the locked lab or an earlier one is
  // also logged.
  if (data == kPassAccepted && Lab <= currentLockedLab) logPass(sender_uid, {});
}

void fbModule::acceptTicket(const Life& ticketAccepted) {
  countPass(ticketAccepted.sender_uid);
  logPass(ticketAccepted.sender_uid, currentFbTimestamp);
}

bool fbModule::checkTicketsAcceptedCount(int num) {
  const std::string senders = prefs::tickets.get();
  // Separators plus one gives the number of passes: "a|b|c" holds two separators, so it meets 3
  // but not 4. The empty test comes first because an empty string would otherwise count as one.
  return !senders.empty() && std::ranges::count(senders, kPassSeparator) + 1 >= num;
}

// Clears only the counter. The logged rows stay, so getTicketList() still names the senders.
void fbModule::resetTicketCount() { prefs::tickets.erase(); }

std::vector<std::string> fbModule::getTicketList() {
  std::vector<std::string> senders;
  for (const SqlRow& row : database().query(
           "SELECT fbId FROM facebookReqData WHERE meId = ? AND data = ? ORDER BY id", {me, kPassAccepted})) {
    senders.push_back(row[0].asText());
  }
  return senders;
}

std::vector<fbModule::FriendsData> fbModule::alreadyAcceptedList() {
  std::vector<FriendsData> accepted;
  for (const FriendsData& entry : listInviteData) {
    // Built anew instead of copied, so the constructor reads the log again for both flags.
    if (!entry.canSendTicket) accepted.emplace_back(entry.friendUid, entry.friendName, entry.isAppInstalled);
  }
  return accepted;
}

void fbModule::deleteData() {
  std::erase_if(appRequestsData, [](const Life& request) {
    // A pass for the lab that is locked now is kept; only those for earlier labs go.
    return request.data == kPassAccepted && request.Lab < currentLockedLab;
  });
}

void fbModule::timeStamp() {
  currentFbTimestamp = DateTimeToUnixTimestamp(deviceNow());
  // Drops the rows whose wait is over by the same strict test as waitIsOver(), so mayRepeat()
  // gives the same answer with or without them. Kinds that begin with "ticket_" are kept whatever
  // their age.
  database().execute("DELETE FROM facebookReqData WHERE meId = ? AND data NOT GLOB ? AND reqTimeStamp < ?",
                     {me, "ticket_*", currentFbTimestamp - hours});
  // Raised last, so listeners find the new time and the trimmed log.
  graphRequestEvent.raise(true, "time");
}

double fbModule::DateTimeToUnixTimestamp(platform::Instant dateTime) {
  return std::chrono::duration<double>(dateTime.time_since_epoch()).count();
}

}  // namespace game
