// The game's sound player in a process of its own, driven line by line from standard input:
//   move | best | win   start that sound
//   off | on            the player's switch
//   wait MS             sleep, as the game would go on with other things
//   ready               wait until the player has the server and every sound uploaded (at most
//                       ten seconds, else end with status 3); then print "ready" on stdout
//   mark                print "mark" on stdout: every command before it has been handed on
//   exit (or the end of the input)   destroy the player and end with status 0
// It prints nothing else: any output on standard error is the player's.
#include <chrono>
#include <iostream>
#include <string>
#include <thread>

#include "platform/Sound.h"

int main() {
    auto sound = platform::CreateSystemSound();
    std::string word;
    while (std::cin >> word && word != "exit") {
        if (word == "move")
            sound->Play(platform::SoundId::Move);
        else if (word == "best")
            sound->Play(platform::SoundId::Best);
        else if (word == "win")
            sound->Play(platform::SoundId::Win);
        else if (word == "off" || word == "on")
            sound->setEnabled(word == "on");
        else if (word == "wait") {
            int ms = 0;
            std::cin >> ms;
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        } else if (word == "mark") {
            std::cout << "mark" << std::endl;
        } else if (word == "ready") {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!sound->Ready()) {
                if (std::chrono::steady_clock::now() > deadline)
                    return 3;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            std::cout << "ready" << std::endl;
        } else
            return 2;
    }
    sound.reset();
    return 0;
}
