#pragma once
// libzovek_server is built with hidden symbols: only what server/Server.h
// marks is its interface (creating a server or a demo, installing its routines,
// and the direct connection of the server's own program and the tests).
#define SERVER_API __attribute__((visibility("default")))
