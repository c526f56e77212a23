# Runs the autoplayer briefly for every board size, difficulty and game type, alternating the
# two strategies; then checks that a seed replays the same games and that bad options are
# refused with a clear message. Run with -DAUTOPLAY=<path to quorbix-autoplay>.
if(NOT AUTOPLAY)
    message(FATAL_ERROR "AUTOPLAY is not set")
endif()

set(strategies first greedy)
set(turn 0)
foreach(type simple tournament)
    foreach(size 0 1 2 3 4 5)
        foreach(difficulty -1 0 1)
            math(EXPR pick "${turn} % 2")
            list(GET strategies ${pick} strategy)
            math(EXPR turn "${turn} + 1")
            set(args --size ${size} --difficulty ${difficulty} --games 2 --seed ${turn}
                --strategy ${strategy})
            if(type STREQUAL "tournament")
                list(APPEND args --tournament)
            endif()
            execute_process(COMMAND ${AUTOPLAY} ${args}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
            if(NOT rc EQUAL 0)
                message(FATAL_ERROR "quorbix-autoplay ${args} failed (${rc}):\n${out}${err}")
            endif()
            if(NOT out MATCHES "game 2: score [0-9]+, turns [0-9]+, level [0-9]+, kinds [0-9]+")
                message(FATAL_ERROR "quorbix-autoplay ${args} printed no game lines:\n${out}")
            endif()
            if(type STREQUAL "simple" AND NOT out MATCHES "level 0, kinds [0-9]+\n2 games")
                message(FATAL_ERROR "a simple game changed level:\n${out}")
            endif()
            message(STATUS "${type} size ${size} difficulty ${difficulty} ${strategy}: ok")
        endforeach()
    endforeach()
endforeach()

# The same seed plays the same games.
foreach(run 1 2)
    execute_process(COMMAND ${AUTOPLAY} --size 3 --tournament --games 3 --seed 99
        RESULT_VARIABLE rc OUTPUT_VARIABLE out${run})
    string(REGEX REPLACE "[0-9.]+ games per second" "" out${run} "${out${run}}")
endforeach()
if(NOT out1 STREQUAL out2)
    message(FATAL_ERROR "one seed gave two different runs:\n${out1}\n---\n${out2}")
endif()

foreach(bad "--size;6" "--size" "--difficulty;2" "--games;0" "--games;x" "--strategy;best"
            "--seed;-1" "--colour")
    execute_process(COMMAND ${AUTOPLAY} ${bad} RESULT_VARIABLE rc OUTPUT_VARIABLE out
        ERROR_VARIABLE err)
    if(NOT rc EQUAL 2 OR NOT err MATCHES "usage:")
        message(FATAL_ERROR "'${bad}' was not refused with a usage message (${rc}): ${err}")
    endif()
endforeach()
