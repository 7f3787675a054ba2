/*
 * Answers HTTP requests with prepared replies on one background thread, one connection after the
 * other. The test's thread sets the replies and takes the recorded paths, and the mutex guards
 * both against the answering thread. The destructor ends the accept loop before it closes any
 * descriptor.
 */
#include "tests/host/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace {

// Reads single bytes up to the blank line that ends the head. "GET /icon.png HTTP/1.1" gives
// "/icon.png"; a connection that closes without sending anything gives an empty path.
std::string readPath(int connection) {
    std::string head, method, path;
    for (char byte; !head.ends_with("\r\n\r\n") && recv(connection, &byte, 1, 0) == 1;) head += byte;
    std::istringstream(head) >> method >> path;
    return path;
}

// It announces no length: the body ends with the connection.
std::string httpReply(int status, const std::string& headers, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " Status\r\nConnection: close\r\n" + headers + "\r\n" + body;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Keeps a proxy set in the environment from receiving the requests meant for this server.
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    // The port in the address is 0, so the system picks a free one, and getsockname tells which.
    if (bind(listener, generic, length) != 0 || listen(listener, 8) != 0 ||
        getsockname(listener, generic, &length) != 0) {
        throw std::runtime_error("cannot listen on the loopback interface");
    }
    port = ntohs(address.sin_port);
    thread = std::thread([this] {
        for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0;) answer(connection);
    });
}

LoopbackServer::~LoopbackServer() {
    // Shutting the socket down wakes the blocked accept with an error, which ends the loop. The
    // descriptors are closed only after the join, when the thread can no longer use them.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
    for (const int connection : stalled) close(connection);
}

void LoopbackServer::serve(const std::string& path, const std::string& body, int status) {
    setReply(path, httpReply(status, "", body));
}

void LoopbackServer::redirect(const std::string& path, const std::string& location) {
    setReply(path, httpReply(302, "Location: " + location + "\r\n", ""));
}

void LoopbackServer::setReply(const std::string& path, const std::string& reply) {
    const std::lock_guard lock(mutex);
    replies[path] = reply;
}

std::vector<std::string> LoopbackServer::takeRequests() {
    const std::lock_guard lock(mutex);
    return std::exchange(requests, {});
}

void LoopbackServer::answer(int connection) {
    const std::string path = readPath(connection);
    // Locked only after the request has been read, so a slow client does not block the test's
    // thread.
    const std::lock_guard lock(mutex);
    requests.push_back(path);
    const std::string reply = replies.contains(path) ? replies.at(path) : httpReply(404, "", "");
    // An empty reply marks a stalled path: the connection is kept open and unanswered until the
    // destructor. serve cannot cause this by accident, because httpReply puts a status line even
    // before an empty body.
    if (reply.empty()) return stalled.push_back(connection);
    // If the client has already gone, the flag makes send fail instead of ending the process with
    // SIGPIPE.
    send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(connection);
}
